#pragma once
// What passes between the app and the consent-management SDK.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace stavo {

// One third-party service's consent as the SDK holds it.
struct UsercentricsServiceConsent {
  std::string templateId;
  bool status = false;
  std::string dataProcessor;
  bool isEssential = false;
};

struct UsercentricsReadyStatus {
  bool shouldCollectConsent = false;
  std::vector<UsercentricsServiceConsent> consents;
};

struct UsercentricsConsentUserResponse {
  std::vector<UsercentricsServiceConsent> consents;
};

struct UsercentricsTCFData {
  std::string tcString;
};

enum class UsercentricsNetworkMode : std::int32_t { World = 0, EU = 1 };

struct UsercentricsAndroidOptions {
  bool disableSystemBackButton = false;
  bool fullScreen = true;
  std::optional<std::string> statusBarColor;
};

struct UsercentricsOptions {
  std::optional<std::string> defaultLanguage;
  UsercentricsNetworkMode networkMode = UsercentricsNetworkMode::World;
  bool debugMode = false;
  UsercentricsAndroidOptions android;
};

// The SDK's custom look of its screens; the app passes none.
struct UsercentricsBannerSettings {};

}  // namespace stavo
