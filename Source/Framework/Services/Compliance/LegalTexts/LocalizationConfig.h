#pragma once
// The ten languages of the compliance texts, in enumeration order, and lookups over them.

#include <memory>
#include <span>
#include <string>

#include "Source/Framework/Services/Compliance/LegalTexts/ILocalizationProvider.h"
#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationInfo.h"

namespace TovelGames::Framework::Services::Compliance {

struct LocalizationConfig {
  static std::span<const LocalizationInfo> Localizations();
  // False with the empty value when no entry has the name.
  static bool TryGet(LocalizationNames name, LocalizationInfo& info);
  // sys::KeyNotFoundException when no entry has the name.
  static const LocalizationInfo& Get(LocalizationNames name);
};

struct LocalizationNamesExtension {
  // The display name ("English", "ChineseTraditional"); the number for a value without entry.
  static std::string AsString(LocalizationNames name);
  // The enumeration member's name ("EN", "CH_TW"); the number for a value without member.
  static std::string EnumName(LocalizationNames name);
};

struct LocalizationFactory {
  // A new table every call. sys::KeyNotFoundException for a name without entry;
  // sys::InvalidOperationException (with the failure inside) when the table cannot be made.
  static std::unique_ptr<ILocalizationProvider> CreateProvider(LocalizationNames name);
};

}  // namespace TovelGames::Framework::Services::Compliance
