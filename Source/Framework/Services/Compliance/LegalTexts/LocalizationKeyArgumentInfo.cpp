/*
 * Holds which keys need arguments and in what order, and looks a key up by exact comparison. The
 * constructor validates each entry, so a filled entry has a key and at least one name, none of
 * them empty.
 */
#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationKeyArgumentInfo.h"

#include <algorithm>
#include <array>

#include "Base/Exception.h"
#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationDefaultArguments.h"
#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationKeys.h"

namespace TovelGames::Framework::Services::Compliance {

LocalizationKeyArgumentInfo::LocalizationKeyArgumentInfo(std::string localizationKey,
                                                         std::vector<std::string> requiredArgumentNames)
    : LocalizationKey(std::move(localizationKey)), RequiredArgumentNames(std::move(requiredArgumentNames)), IsNotEmpty(true) {
  // Checked on the member, since the parameter was moved into it.
  if (LocalizationKey.empty()) throw sys::ArgumentNullException("localizationKey");
  if (RequiredArgumentNames.empty() ||
      std::any_of(RequiredArgumentNames.begin(), RequiredArgumentNames.end(), [](const std::string& name) { return name.empty(); })) {
    throw sys::ArgumentException(
        "Either Required Argument Names provider as null, empty array or one of the names equals to null or empty string.");
  }
}

namespace {

// The order of names in an entry is significant: for the counter, Hours fills {0}, Minutes {1} and
// Seconds {2}.
const std::array<LocalizationKeyArgumentInfo, 8>& Entries() {
  using Keys = LocalizationKeys;
  const std::string appName(LocalizationDefaultArguments::AppName);
  // Built on the first lookup. If an entry failed validation, the exception would leave that
  // lookup and the next one would try the build again.
  static const std::array<LocalizationKeyArgumentInfo, 8> entries = {
      LocalizationKeyArgumentInfo(std::string(Keys::Consent_Body), {std::string(LocalizationDefaultArguments::CompanyName)}),
      LocalizationKeyArgumentInfo(std::string(Keys::AgeGate_HardAgeGate_Body), {appName}),
      LocalizationKeyArgumentInfo(std::string(Keys::AgeGate_HardAgeGate_UpdateCounter), {"Hours", "Minutes", "Seconds"}),
      LocalizationKeyArgumentInfo(std::string(Keys::AgeGate_HardAgeGate_DeleteAccountAndInfo),
                                  {std::string(LocalizationDefaultArguments::PlayerId)}),
      LocalizationKeyArgumentInfo(std::string(Keys::Sunset_Phase1_Header), {appName}),
      LocalizationKeyArgumentInfo(std::string(Keys::Sunset_Phase1_Body), {appName, "Phase2StartDate"}),
      LocalizationKeyArgumentInfo(std::string(Keys::Sunset_Phase2_Header), {appName}),
      LocalizationKeyArgumentInfo(std::string(Keys::Sunset_Phase2_Body), {appName, "Phase2StartDate"}),
  };
  return entries;
}

}  // namespace

// A key without entry is a normal result here and means that its text takes no arguments.
bool LocalizationKeyConfig::TryGetArgumentInfo(std::string_view key, LocalizationKeyArgumentInfo& info) {
  const auto& entries = Entries();
  const auto found = std::find_if(entries.begin(), entries.end(),
                                  [key](const LocalizationKeyArgumentInfo& entry) { return entry.LocalizationKey == key; });
  // The caller gets its own copy, so changing it does not touch the shared entries.
  info = found == entries.end() ? LocalizationKeyArgumentInfo() : *found;
  return found != entries.end();
}

}  // namespace TovelGames::Framework::Services::Compliance
