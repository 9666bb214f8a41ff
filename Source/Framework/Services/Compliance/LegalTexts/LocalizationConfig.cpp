/*
 * Keeps one fixed table of language entries and answers lookups over it. TryGet, Get and AsString
 * share Find, a linear search by enumeration value, and differ in how they report a miss: false,
 * an exception, or the number as text. CreateProvider goes through Get and then runs the creator
 * stored in the entry, so a language table is built when it is asked for and not when the entries
 * are.
 */
#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationConfig.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>

#include "Base/Exception.h"
#include "Base/Format.h"
#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationTables.h"

namespace TovelGames::Framework::Services::Compliance {

namespace {

// The lambda captures nothing and builds a Table when called, so Table needs a public constructor
// without arguments.
template <class Table>
LocalizationInfo Entry(LocalizationNames name, std::string inString) {
  return LocalizationInfo(name, std::move(inString), [] { return std::make_unique<Table>(); });
}

const std::array<LocalizationInfo, 10>& AllInfos() {
  // Built on the first call and kept for the rest of the run, so the pointers, references and
  // spans handed out below stay valid between calls.
  static const std::array<LocalizationInfo, 10> infos = {
      Entry<ENLocalization>(LocalizationNames::EN, "English"),
      Entry<DELocalization>(LocalizationNames::DE, "German"),
      Entry<ESLocalization>(LocalizationNames::ES, "Spanish"),
      Entry<FRLocalization>(LocalizationNames::FR, "French"),
      Entry<ITLocalization>(LocalizationNames::IT, "Italian"),
      Entry<CHLocalization>(LocalizationNames::CH, "ChineseSimplified"),
      Entry<JPLocalization>(LocalizationNames::JP, "Japanese"),
      Entry<KRLocalization>(LocalizationNames::KR, "Korean"),
      Entry<RULocalization>(LocalizationNames::RU, "Russian"),
      Entry<CHTWLocalization>(LocalizationNames::CH_TW, "ChineseTraditional"),
  };
  return infos;
}

const LocalizationInfo* Find(LocalizationNames name) {
  const auto& infos = AllInfos();
  const auto found = std::find_if(infos.begin(), infos.end(), [name](const LocalizationInfo& info) { return info.Name == name; });
  return found == infos.end() ? nullptr : &*found;
}

std::string NumberOf(LocalizationNames name) { return std::to_string(static_cast<std::int32_t>(name)); }

}  // namespace

std::span<const LocalizationInfo> LocalizationConfig::Localizations() { return AllInfos(); }

bool LocalizationConfig::TryGet(LocalizationNames name, LocalizationInfo& info) {
  const LocalizationInfo* found = Find(name);
  // Written on a miss too, so a value the caller held before does not survive.
  info = found ? *found : LocalizationInfo();
  return found != nullptr;
}

const LocalizationInfo& LocalizationConfig::Get(LocalizationNames name) {
  if (const LocalizationInfo* found = Find(name)) return *found;
  // EnumName does not read the entries, so the message can name a member that has no entry.
  throw sys::KeyNotFoundException(sys::Format(
      "LocalizationNamesExtension: '{0}' Localization Name requires to define each properties in here. Please contact with Infra team.",
      LocalizationNamesExtension::EnumName(name)));
}

std::string LocalizationNamesExtension::AsString(LocalizationNames name) {
  const LocalizationInfo* found = Find(name);
  return found ? found->InString : NumberOf(name);
}

std::string LocalizationNamesExtension::EnumName(LocalizationNames name) {
  // Indexed by the enumeration value, so the order must follow it: CH_TW is 9 and gives names[9],
  // while 10 or -1 fails the range check and gives "10" or "-1".
  static constexpr std::array<const char*, 10> names = {"EN", "DE", "ES", "FR", "IT", "CH", "JP", "KR", "RU", "CH_TW"};
  const auto index = static_cast<std::int32_t>(name);
  return index >= 0 && index < static_cast<std::int32_t>(names.size()) ? names[static_cast<std::size_t>(index)] : NumberOf(name);
}

std::unique_ptr<ILocalizationProvider> LocalizationFactory::CreateProvider(LocalizationNames name) {
  // Stands outside the try, so a missing entry leaves as KeyNotFoundException and is not wrapped.
  const LocalizationInfo& info = LocalizationConfig::Get(name);
  try {
    return info.ProviderInstanceCreator();
  } catch (...) {
    throw sys::InvalidOperationException(
        "'" + LocalizationNamesExtension::AsString(name) +
            "' Localization CANNOT create an instance using provider instance creator. Please contact with Infra team.",
        std::current_exception());
  }
}

}  // namespace TovelGames::Framework::Services::Compliance
