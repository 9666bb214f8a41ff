#pragma once
// Asks the parent company's Java fetcher for the advertising identifier and the limit-ad-tracking flag.
// The request returns at once; the answer comes later, on a platform thread.

#include <memory>

#include "Sdk/Core/Platform/Stavo/AdvertisingIdPluginCallback.h"

namespace Qalvi::Core::Platform {

class AndroidGoogleDataFetcher : public std::enable_shared_from_this<AndroidGoogleDataFetcher> {
 public:
  static constexpr const char* FetcherJavaClassName = "com.qalvi.android.AdvertisingIdFetcher";

  // Java failures of the request itself pass to the caller.
  static void RequestAdvertisingId(AdvertisingIdCallback callback);

  void DoRequestAdvertisingId(AdvertisingIdCallback callback);
  void OnAdvertisingIdReceived(const std::string& advertisingId, bool isLimitAdTrackingEnabled) const;

 private:
  AdvertisingIdCallback callback_;
};

}  // namespace Qalvi::Core::Platform
