#pragma once
// The native ad SDK stand-in installed in the shared Java registry for as long as this lives; the
// registry's default catalogue comes back afterwards. Tests script it through -> (NativeAdSdkStandIn).

#include <memory>

#include "Engine/AdSdk/NativeAdSdkStandIn.h"

namespace stavo::testing {

class InstalledNativeAdSdk {
 public:
  explicit InstalledNativeAdSdk(NativeAdSdkSettings settings = {});
  ~InstalledNativeAdSdk();
  InstalledNativeAdSdk(const InstalledNativeAdSdk&) = delete;
  InstalledNativeAdSdk& operator=(const InstalledNativeAdSdk&) = delete;

  NativeAdSdkStandIn* operator->() const { return sdk_.get(); }
  NativeAdSdkStandIn& operator*() const { return *sdk_; }

 private:
  std::shared_ptr<NativeAdSdkStandIn> sdk_;
};

}  // namespace stavo::testing
