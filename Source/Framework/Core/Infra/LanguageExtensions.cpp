/*
 * Maps the engine's system language to a supported one, and a supported language to the name its
 * own speakers use, with English as the fallback in both directions.
 */
#include "Source/Framework/Core/Infra/LanguageExtensions.h"

namespace TovelGames::Framework::Core::Infra {

Language LanguageExtensions::ToLanguage(stavo::SystemLanguage systemLanguage) {
  using stavo::SystemLanguage;
  switch (systemLanguage) {
    case SystemLanguage::German: return Language::DE;
    case SystemLanguage::Spanish: return Language::ES;
    case SystemLanguage::French: return Language::FR;
    case SystemLanguage::Italian: return Language::IT;
    // PT_BR is the only Portuguese on offer, so every Portuguese system gets it.
    case SystemLanguage::Portuguese: return Language::PT_BR;
    case SystemLanguage::Russian: return Language::RU;
    case SystemLanguage::Turkish: return Language::TR;
    // Takes English itself and every unsupported language; None is never returned.
    default: return Language::EN;
  }
}

std::string LanguageExtensions::GetName(Language language) {
  switch (language) {
    case Language::DE: return "Deutsch";
    case Language::ES: return "Español";
    case Language::FR: return "Français";
    case Language::IT: return "Italiano";
    case Language::PT_BR: return "Português (BR)";
    case Language::RU: return "русский язык";
    case Language::TR: return "Türkçe";
    // Covers EN and also None, so the name is never empty.
    default: return "English";
  }
}

}  // namespace TovelGames::Framework::Core::Infra
