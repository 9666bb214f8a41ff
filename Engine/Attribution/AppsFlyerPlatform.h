#pragma once
// The attribution SDK's native part. Nothing on Linux attributes installs: this stand-in keeps what it
// is told, knows its device id once started (one made on this machine unless scripted), hands the
// callbacks a test delivers to the receiver given at initialisation, and can be scripted to fail its
// initialisation. Main thread only; callbacks run on the caller's thread.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Base/OrderedMap.h"

namespace stavo {

// Where the SDK's conversion and app-open callbacks go; each takes the SDK's JSON text (or error text).
struct AppsFlyerCallbacks {
  std::function<void(std::string)> onConversionDataSuccess;
  std::function<void(std::string)> onConversionDataFail;
  std::function<void(std::string)> onAppOpenAttribution;
  std::function<void(std::string)> onAppOpenAttributionFailure;
};

// The consent the SDK is given: a user not subject to GDPR, or a GDPR user with the two permissions.
struct AppsFlyerConsent {
  bool isUserSubjectToGDPR = false;
  bool hasConsentForDataUsage = false;
  bool hasConsentForAdsPersonalization = false;
};

class AppsFlyerPlatform {
 public:
  using EventValues = sys::OrderedMap<std::string, std::string>;
  struct SentEvent {
    std::string name;
    EventValues values;
  };

  static AppsFlyerPlatform& Shared();

  // The SDK's side. InitSDK throws sys::InvalidOperationException when scripted to.
  void SetCustomerUserId(std::optional<std::string> userId) { customerUserId_ = std::move(userId); }
  void InitSDK(std::string devKey, std::optional<std::string> appId, AppsFlyerCallbacks receiver);
  void StartSDK();
  void SendEvent(std::string eventName, EventValues eventValues);
  // Empty until the SDK has started.
  std::string GetAppsFlyerId() const;
  void SetConsentData(AppsFlyerConsent consent) { consent_ = consent; }
  void SetSharingFilterForPartners(std::vector<std::string> partners) { sharingFilter_ = std::move(partners); }

  // The scripting.
  void ThrowOnInitialization(std::string message) { initializationFailure_ = std::move(message); }
  // The device id the started SDK answers; empty keeps it unknown.
  void SetDeviceId(std::string deviceId) { scriptedDeviceId_ = std::move(deviceId); }
  // The SDK's callbacks, as its servers would answer; nothing before initialisation.
  void DeliverConversionData(const std::string& json) const;
  void DeliverAppOpenAttribution(const std::string& json) const;

  // What it was told.
  const std::optional<std::string>& CustomerUserId() const { return customerUserId_; }
  const std::optional<std::string>& DevKey() const { return devKey_; }
  bool IsStarted() const { return started_; }
  const std::vector<SentEvent>& SentEvents() const { return sentEvents_; }
  const std::optional<AppsFlyerConsent>& Consent() const { return consent_; }
  const std::optional<std::vector<std::string>>& SharingFilter() const { return sharingFilter_; }

  // Back to a fresh SDK that was never initialised.
  void Reset();

 private:
  AppsFlyerPlatform() = default;
  // Epoch milliseconds and a random part, as the SDK's ids look.
  static std::string MakeDeviceId();

  std::optional<std::string> customerUserId_;
  std::optional<std::string> devKey_;
  std::optional<std::string> appId_;
  std::optional<AppsFlyerCallbacks> receiver_;
  bool started_ = false;
  std::string deviceId_;
  std::optional<std::string> scriptedDeviceId_;
  std::optional<std::string> initializationFailure_;
  std::vector<SentEvent> sentEvents_;
  std::optional<AppsFlyerConsent> consent_;
  std::optional<std::vector<std::string>> sharingFilter_;
};

}  // namespace stavo
