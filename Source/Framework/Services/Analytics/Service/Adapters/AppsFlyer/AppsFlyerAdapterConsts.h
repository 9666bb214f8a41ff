#pragma once
// The AppsFlyer adapter's settings keys (context "AnalyticsService") and the field under which the
// maker's SDK sends the attribution id.

#include <string_view>

namespace TovelGames::Framework::Services::Analytics {

struct AppsFlyerAdapterConsts {
  static constexpr std::string_view KeyAppsFlyerDevKey = "AppsFlyerDevKey";
  static constexpr std::string_view KeyAppsFlyerAppId = "AppsFlyerAppId";
  static constexpr std::string_view KeyCustomEventTokenMap = "AppsFlyerCustomEventTokenMap";
  static constexpr std::string_view KeySkipiOSNotificationRegistration = "SkipiOSNotificationRegistration";
  // Not read on this platform.
  static constexpr std::string_view KeySetupPushNotificationForiOS = "SetupPushNotificationForiOS";
  static constexpr std::string_view KeyAppsFlyerDeepLinkingDomainPrefix = "AppsFlyerDeepLinkingDomainPrefix";
  static constexpr std::string_view KeyAppsFlyerAddDeepLinkingUrlSchemes = "AppsFlyerAddDeepLinkingUrlSchemes";
  static constexpr std::string_view KeyAppsFlyerSetupiOSAdvertisingAttributionReportEndpoint =
      "KeyAppsFlyerSetupiOSAdvertisingAttributionReportEndpoint";
  static constexpr std::string_view KeyAppsFlyerAndroidDisablePreInstall = "KeyAppsFlyerAndroidDisablePreInstall";
  struct InternalImpl {
    static constexpr std::string_view AttributionIdField = "afid";
  };
};

}  // namespace TovelGames::Framework::Services::Analytics
