#pragma once
// What the native ad SDK offers the engine's Java bridge: its classes and, for each method, the kind
// of value it answers. The stand-in registers exactly these; a method outside them is missing, as on a
// device with another SDK version.

#include <span>
#include <string_view>

namespace stavo {

enum class JavaResultKind { Void, Boolean, Int, Text, Object };

struct JavaMethodShape {
  std::string_view name;
  JavaResultKind result;
};

namespace native_ad_sdk {

inline constexpr std::string_view kHelperClass = "com.qalvi.sdk.mobileads.stavo.StavoHelper";
inline constexpr std::string_view kAuthorizationClass = "com.qalvi.sdk.mobileads.auth.QapAnonymousAuthorization";
inline constexpr std::string_view kUserContextClass = "com.qalvi.sdk.mobileads.config.UserContext";
inline constexpr std::string_view kULMContextClass = "com.qalvi.sdk.mobileads.config.ULMContext";
inline constexpr std::string_view kMediatorContextClass = "com.qalvi.sdk.mobileads.config.MediatorContext";
inline constexpr std::string_view kQadeContextClass = "com.qalvi.sdk.mobileads.config.QadeContext";
inline constexpr std::string_view kClientConfigOptionsClass = "com.qalvi.sdk.mobileads.config.ClientConfigOptions";
// The scene object the SDK's messages go to.
inline constexpr std::string_view kReceiverObjectName = "QalviMobileAdsObject";

// The entry class's static methods.
std::span<const JavaMethodShape> HelperStaticMethods();
// The configuration classes, each with its instance methods (none for the two context holders).
struct ConfigClassShape {
  std::string_view className;
  std::span<const JavaMethodShape> methods;
};
std::span<const ConfigClassShape> ConfigClasses();

}  // namespace native_ad_sdk
}  // namespace stavo
