/*
 * Keeps one process-wide record of the calls made to it and plays back what was scripted. StartSDK
 * has an effect only after a successful InitSDK, and the Deliver methods forward their text to the
 * receiver stored there.
 */
#include "Engine/Attribution/AppsFlyerPlatform.h"

#include <random>

#include "Base/DateTime.h"
#include "Base/Exception.h"

namespace stavo {

AppsFlyerPlatform& AppsFlyerPlatform::Shared() {
  static AppsFlyerPlatform platform;
  return platform;
}

void AppsFlyerPlatform::InitSDK(std::string devKey, std::optional<std::string> appId, AppsFlyerCallbacks receiver) {
  // Thrown before anything is stored, so a failed call leaves the earlier key and receiver as they
  // were.
  if (initializationFailure_) throw sys::InvalidOperationException(*initializationFailure_);
  devKey_ = std::move(devKey);
  appId_ = std::move(appId);
  receiver_ = std::move(receiver);
}

void AppsFlyerPlatform::StartSDK() {
  // A second start must not make a new id.
  if (!devKey_ || started_) return;
  started_ = true;
  deviceId_ = scriptedDeviceId_ ? *scriptedDeviceId_ : MakeDeviceId();
}

void AppsFlyerPlatform::SendEvent(std::string eventName, EventValues eventValues) {
  sentEvents_.push_back({std::move(eventName), std::move(eventValues)});
}

std::string AppsFlyerPlatform::GetAppsFlyerId() const {
  if (!started_) return {};
  // Scripted again here, so an id set after the start still takes effect.
  return scriptedDeviceId_ ? *scriptedDeviceId_ : deviceId_;
}

void AppsFlyerPlatform::DeliverConversionData(const std::string& json) const {
  if (receiver_ && receiver_->onConversionDataSuccess) receiver_->onConversionDataSuccess(json);
}

void AppsFlyerPlatform::DeliverAppOpenAttribution(const std::string& json) const {
  if (receiver_ && receiver_->onAppOpenAttribution) receiver_->onAppOpenAttribution(json);
}

// Clears the scripting too, while references from Shared stay valid.
void AppsFlyerPlatform::Reset() { *this = AppsFlyerPlatform(); }

std::string AppsFlyerPlatform::MakeDeviceId() {
  std::random_device device;
  std::uniform_int_distribution<std::uint64_t> digits(0, 9'999'999'999'999'999'999ULL);
  // A tick is 100 ns: 25,000,000 ticks past the epoch give 2500.
  const std::int64_t millis = (sys::DateTime::UtcNow().Ticks() - sys::DateTime::UnixEpochTicks) / 10'000;
  return std::to_string(millis) + "-" + std::to_string(digits(device));
}

}  // namespace stavo
