#pragma once
// The native ad SDK stand-in and its platform helper installed in the shared Java registry for as long
// as this lives; the registry's default catalogue comes back afterwards. Tests script the SDK through
// -> (NativeAdSdkStandIn) and the helper through Helper().

#include <memory>

#include "Engine/AdSdk/NativeAdSdkStandIn.h"
#include "Engine/AdSdk/NativePlatformHelperStandIn.h"

namespace stavo::testing {

class InstalledNativeAdSdk {
 public:
  explicit InstalledNativeAdSdk(NativeAdSdkSettings settings = {}, NativePlatformHelperSettings helper = {});
  ~InstalledNativeAdSdk();
  InstalledNativeAdSdk(const InstalledNativeAdSdk&) = delete;
  InstalledNativeAdSdk& operator=(const InstalledNativeAdSdk&) = delete;

  NativeAdSdkStandIn* operator->() const { return sdk_.get(); }
  NativeAdSdkStandIn& operator*() const { return *sdk_; }
  NativePlatformHelperStandIn& Helper() const { return *helper_; }

 private:
  std::shared_ptr<NativeAdSdkStandIn> sdk_;
  std::shared_ptr<NativePlatformHelperStandIn> helper_;
};

}  // namespace stavo::testing
