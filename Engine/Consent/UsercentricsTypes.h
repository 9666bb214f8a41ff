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

// How the player answered a consent screen; NoInteraction when it was closed without an answer.
enum class UsercentricsUserInteraction : std::int32_t { AcceptAll = 0, DenyAll = 1, Granular = 2, NoInteraction = 3 };

struct UsercentricsConsentUserResponse {
  UsercentricsUserInteraction userInteraction = UsercentricsUserInteraction::NoInteraction;
  std::vector<UsercentricsServiceConsent> consents;
  // The consent session the answer belongs to.
  std::string controllerId;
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
  bool consentMediation = false;
  // The SDK's release to load the settings for.
  std::string version = "latest";
  UsercentricsAndroidOptions android;
};

// The second layer's look: whether it offers a close button.
struct UsercentricsSecondLayerStyleSettings {
  bool showCloseButton = false;
};

// The SDK's custom look of its screens; none or nothing set is the SDK's default look.
struct UsercentricsBannerSettings {
  std::optional<UsercentricsSecondLayerStyleSettings> secondLayerStyle;
};

}  // namespace stavo
