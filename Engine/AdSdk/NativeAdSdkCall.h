#pragma once
// One call the native ad SDK stand-in received, with its arguments as they crossed the bridge (Java
// int, long and boolean stay distinct) and a text form for tests to compare:
//   static calls        method(args…)                 showRewardedAd(RewardedAd#3, PlayerActivity, null)
//   instance calls      Class#hash.method(args…)      UserContext#1.setPlayerId("p-1")
//   constructions       new Class(args…)              new QadeContext(UserContext#1, null)
// Classes are shown by their simple names; an object shows its hash when it is one of the SDK's own.
// Texts are quoted, longs end in "L", null is null.

#include <cstdint>
#include <string>

#include "Engine/Java/JavaValue.h"

namespace stavo {

struct NativeAdSdkCall {
  enum class Kind { Static, Instance, Construction };

  Kind kind = Kind::Static;
  std::string className;  // the full Java name
  std::string method;     // empty for a construction
  JavaArgs args;
  std::int32_t targetHash = 0;  // the object of an instance call
  std::string text;
};

// The simple name: what follows the last "." or "$".
std::string JavaSimpleName(const std::string& className);
// An argument in the text form above.
std::string NativeAdSdkArgText(const JavaValue& value);
NativeAdSdkCall MakeNativeAdSdkCall(NativeAdSdkCall::Kind kind, std::string className, std::string method,
                                    JavaArgs args, std::int32_t targetHash = 0);

}  // namespace stavo
