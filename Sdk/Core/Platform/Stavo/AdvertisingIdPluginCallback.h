#pragma once
// The native side of the Java interface com.qalvi.android.AdvertisingIdCallback: the Java side calls
// onResult(advertising id, limit-ad-tracking) on a thread of its choosing, and the pair goes on to the
// callback.

#include <functional>
#include <string>

#include "Engine/Java/AndroidJavaProxy.h"

namespace Qalvi::Core::Platform {

using AdvertisingIdCallback = std::function<void(const std::string& advertisingId, bool isLimitAdTrackingEnabled)>;

class AdvertisingIdPluginCallback : public stavo::AndroidJavaProxy {
 public:
  static constexpr const char* JavaInterfaceName = "com.qalvi.android.AdvertisingIdCallback";

  explicit AdvertisingIdPluginCallback(AdvertisingIdCallback callback);

  // "onResult"(String, boolean); a Java null identifier arrives as the empty text.
  stavo::JavaValue Invoke(std::string_view method, const stavo::JavaArgs& args) override;

 private:
  AdvertisingIdCallback callback_;
};

}  // namespace Qalvi::Core::Platform
