/*
 * Sends one advertising-identifier request to Java and relays the answer to the caller's function.
 * Each request has its own fetcher, which the proxy's lambda keeps alive, so the caller has
 * nothing to hold.
 */
#include "Sdk/Core/Platform/Stavo/AndroidGoogleDataFetcher.h"

#include <utility>

#include "Engine/Java/AndroidJavaObject.h"

namespace Qalvi::Core::Platform {

void AndroidGoogleDataFetcher::RequestAdvertisingId(AdvertisingIdCallback callback) {
  // shared_from_this needs an object that a shared_ptr already owns, hence make_shared here.
  std::make_shared<AndroidGoogleDataFetcher>()->DoRequestAdvertisingId(std::move(callback));
}

void AndroidGoogleDataFetcher::DoRequestAdvertisingId(AdvertisingIdCallback callback) {
  // Stored before the Java call, because the answer may arrive on another thread at once.
  callback_ = std::move(callback);
  stavo::AndroidJavaObject fetcher(FetcherJavaClassName);
  // The Java side holds the proxy, and through it this fetcher, until it has answered.
  auto pluginCallback = std::make_shared<AdvertisingIdPluginCallback>(
      [self = shared_from_this()](const std::string& advertisingId, bool isLimitAdTrackingEnabled) {
        self->OnAdvertisingIdReceived(advertisingId, isLimitAdTrackingEnabled);
      });
  fetcher.Call("requestAdvertisingId", std::static_pointer_cast<stavo::AndroidJavaProxy>(pluginCallback));
}

void AndroidGoogleDataFetcher::OnAdvertisingIdReceived(const std::string& advertisingId,
                                                       bool isLimitAdTrackingEnabled) const {
  if (callback_) callback_(advertisingId, isLimitAdTrackingEnabled);
}

}  // namespace Qalvi::Core::Platform
