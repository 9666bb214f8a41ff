#pragma once
// The consent-management service's names, stored keys, settings keys and the platform's built-in
// settings, which the settings context "CMPService" may replace.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Source/Framework/Services/ConsentManagement/Adapters/Theme.h"
#include "Source/Framework/Services/ConsentManagement/CMPFeatures.h"

namespace TovelGames::Framework::Services::ConsentManagement {

// Which platform service template stands for which feature; the first pair of a template id counts.
using FeatureTemplateIdMap = std::vector<std::pair<CMPFeatures, std::string>>;

struct CMPServiceConsts {
  static constexpr std::string_view SdkVersion = "1.0.0";
  static constexpr std::string_view ServiceModuleName = "CMPService";
  static constexpr std::string_view PersistencyFeaturesCache = "cmp_features_data";
  static constexpr std::string_view PersistencyConsentCollected = "cmp_consent_collected";
  static constexpr std::string_view PersistencyTCFStringCache = "cmp_tcf_string_cache";
  static constexpr std::int32_t MaxTCFStringRetryCount = 5;

  struct Context {
    static constexpr std::string_view Name = "CMPService";
    static constexpr std::string_view KeyUsercentricsSettingsId = "UsercentricsSettingsId";
    static constexpr std::string_view KeyUsercentricsRulesetId = "UsercentricsRulesetId";
    // A FeatureTemplateIdMap.
    static constexpr std::string_view KeyUsercentricsFeatureTemplateIdMap = "UsercentricsFeatureTemplateIdMap";
    static constexpr std::string_view KeyUsercentricsAndroidStatusBarColor = "UsercentricsAndroidStatusBarColor";
  };

  struct Usercentrics {
    static constexpr bool UseCustomTheme = false;
    static constexpr USNetworkMode NetworkMode = USNetworkMode::EU;
    // The maker's settings at the platform; a deployment setting.
    static constexpr std::string_view QalviSettingId = "PlovixCmp2025A";
    static constexpr std::string_view QalviAndroidStatusBarColor = "#B3401F";
    // Only the custom look shows it; a deployment setting.
    static constexpr std::string_view QalviLogoUrl = "https://cdn.qalvi.example/compliance/logo.png";
    static const FeatureTemplateIdMap& QalviFeatureTemplateIdMap();
    static const ConsentManagement::Theme& Theme();
  };
};

}  // namespace TovelGames::Framework::Services::ConsentManagement
