#pragma once
// The Java calls behind the device identifiers. Each throws what the bridge throws.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace TovelGames::Framework::Services::CoreCompliance::AndroidIdentifierCalls {

inline constexpr std::string_view UtilitiesClass = "com.tovelgames.utilitylibrary.Utilities";
inline constexpr std::string_view AdvertisingIdClientClass = "com.google.android.gms.ads.identifier.AdvertisingIdClient";
inline constexpr std::string_view AppSetIdPluginClass = "com.tovelgames.compliance.appset.AppSetIDPlugin";
inline constexpr std::string_view SecureSettingsClass = "android.provider.Settings$Secure";

struct AdvertisingIdInfo {
  std::optional<std::string> id;
  bool limitAdTracking = false;
};

std::optional<std::string> AndroidId();
AdvertisingIdInfo AdvertisingId();
std::optional<std::string> SecureSettingsAndroidId();

// The app-set identifier plug-in, one class reference per call.
void AppSetIdPreLoad();
bool AppSetIdIsLoaded();
bool AppSetIdIsFailed();
struct AppSetId {
  std::int32_t scope = 0;
  std::optional<std::string> id;
};
AppSetId AppSetIdRead();

}  // namespace TovelGames::Framework::Services::CoreCompliance::AndroidIdentifierCalls
