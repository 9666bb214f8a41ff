#include "Source/Framework/Services/Compliance/Platform/StavoPlatformExtension.h"

namespace TovelGames::Framework::Services::Compliance {

bool StavoPlatformExtension::TryGetLocalizationName(stavo::SystemLanguage language, LocalizationNames& name) {
  using stavo::SystemLanguage;
  switch (language) {
    case SystemLanguage::English: name = LocalizationNames::EN; return true;
    case SystemLanguage::German: name = LocalizationNames::DE; return true;
    case SystemLanguage::Spanish: name = LocalizationNames::ES; return true;
    case SystemLanguage::French: name = LocalizationNames::FR; return true;
    case SystemLanguage::Italian: name = LocalizationNames::IT; return true;
    case SystemLanguage::ChineseSimplified: name = LocalizationNames::CH; return true;
    case SystemLanguage::Japanese: name = LocalizationNames::JP; return true;
    case SystemLanguage::Korean: name = LocalizationNames::KR; return true;
    case SystemLanguage::Russian: name = LocalizationNames::RU; return true;
    case SystemLanguage::ChineseTraditional: name = LocalizationNames::CH_TW; return true;
    default: name = LocalizationNames::EN; return false;
  }
}

}  // namespace TovelGames::Framework::Services::Compliance
