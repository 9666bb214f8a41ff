#pragma once
// The legal-text language the system language maps to.

#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationNames.h"

namespace TovelGames::Framework::Services::Compliance {

struct LanguageResolveData {
  // EN when the system language maps to none of the ten.
  LocalizationNames Name = LocalizationNames::EN;
  bool IsResolved = false;

  bool operator==(const LanguageResolveData&) const = default;
};

}  // namespace TovelGames::Framework::Services::Compliance
