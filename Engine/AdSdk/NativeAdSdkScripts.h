#pragma once
// The native ad SDK stand-in's built-in behaviour: one script per static method that answers more
// than its empty value, and the configuration objects' state (ULM attributes, the player id).

namespace stavo {

class NativeAdSdkStandIn;

void InstallNativeAdSdkScripts(NativeAdSdkStandIn& sdk);

}  // namespace stavo
