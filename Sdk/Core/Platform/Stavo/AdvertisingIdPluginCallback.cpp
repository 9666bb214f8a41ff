/*
 * Receives the single Java callback method, turns its two arguments into native values and passes
 * them to the stored function. Another method name is answered with an exception.
 */
#include "Sdk/Core/Platform/Stavo/AdvertisingIdPluginCallback.h"

#include <utility>

#include "Engine/Java/AndroidJavaException.h"
#include "Engine/Java/JavaConversions.h"

namespace Qalvi::Core::Platform {

AdvertisingIdPluginCallback::AdvertisingIdPluginCallback(AdvertisingIdCallback callback)
    : stavo::AndroidJavaProxy(JavaInterfaceName, {"onResult"}), callback_(std::move(callback)) {}

stavo::JavaValue AdvertisingIdPluginCallback::Invoke(std::string_view method, const stavo::JavaArgs& args) {
  if (method != "onResult") throw stavo::AndroidJavaException("java.lang.NoSuchMethodError: " + std::string(method));
  // With an empty argument list a default JavaValue stands in, so args[0] is not read out of
  // range.
  auto identifier = args.empty() ? stavo::JavaValue() : args[0];
  const std::string advertisingId = stavo::JavaResult<std::string>::From(std::move(identifier));
  const bool isLimitAdTrackingEnabled = stavo::JavaArg<bool>(args, 1);
  if (callback_) callback_(advertisingId, isLimitAdTrackingEnabled);
  return {};
}

}  // namespace Qalvi::Core::Platform
