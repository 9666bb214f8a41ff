#pragma once
// Between the engine's system language and the languages the framework's texts come in.

#include <string>

#include "Engine/Core/SystemLanguage.h"
#include "Source/Framework/Core/Infra/Language.h"

namespace TovelGames::Framework::Core::Infra {

struct LanguageExtensions {
  // Languages without framework texts map to EN.
  static Language ToLanguage(stavo::SystemLanguage systemLanguage);
  // The language's name in itself; "English" for None and unknown values.
  static std::string GetName(Language language);
};

}  // namespace TovelGames::Framework::Core::Infra
