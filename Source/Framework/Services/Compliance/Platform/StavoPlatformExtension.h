#pragma once
// Maps the engine's system language to the languages of the legal texts.

#include "Engine/Core/SystemLanguage.h"
#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationNames.h"

namespace TovelGames::Framework::Services::Compliance {

struct StavoPlatformExtension {
  // False with EN for a language without legal texts, the generic Chinese among them.
  static bool TryGetLocalizationName(stavo::SystemLanguage language, LocalizationNames& name);
};

}  // namespace TovelGames::Framework::Services::Compliance
