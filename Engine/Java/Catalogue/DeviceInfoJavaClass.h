#pragma once
// The stand-in of the parent company's Java device class, com.qalvi.core.platform.DeviceInfo, answering
// from this machine and the running engine. Its static methods are named "Qalvi_Core_Platform_<fact>";
// most answer a result object, some a plain string. Tests script single methods through the registry.

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Java/JavaInstance.h"

namespace stavo {

inline constexpr const char* kDeviceInfoJavaClass = "com.qalvi.core.platform.DeviceInfo";

// A result object: "exceptionString" and the value under `resultField` ("boolResult", "doubleResult"
// or "stringResult").
std::shared_ptr<JavaInstance> MakeDeviceInfoResult(std::string_view resultField, JavaValue value,
                                                   std::string exceptionString = {});

}  // namespace stavo
