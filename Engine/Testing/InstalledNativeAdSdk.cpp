#include "Engine/Testing/InstalledNativeAdSdk.h"

#include "Engine/Java/JavaRegistry.h"

namespace stavo::testing {

InstalledNativeAdSdk::InstalledNativeAdSdk(NativeAdSdkSettings settings, NativePlatformHelperSettings helper)
    : sdk_(NativeAdSdkStandIn::Install(JavaRegistry::Shared(), settings)),
      helper_(NativePlatformHelperStandIn::Install(JavaRegistry::Shared(), helper)) {}

InstalledNativeAdSdk::~InstalledNativeAdSdk() { JavaRegistry::Shared().Reset(); }

}  // namespace stavo::testing
