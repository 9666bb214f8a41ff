#include "Engine/Testing/InstalledNativeAdSdk.h"

#include "Engine/Java/JavaRegistry.h"

namespace stavo::testing {

InstalledNativeAdSdk::InstalledNativeAdSdk(NativeAdSdkSettings settings)
    : sdk_(NativeAdSdkStandIn::Install(JavaRegistry::Shared(), settings)) {}

InstalledNativeAdSdk::~InstalledNativeAdSdk() { JavaRegistry::Shared().Reset(); }

}  // namespace stavo::testing
