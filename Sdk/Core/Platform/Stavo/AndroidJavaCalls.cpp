/*
 * Runs static methods of the Java device class by name and converts what they return. GetJavaValue
 * goes through a result object, whose value field is chosen at compile time by the requested type,
 * while GetJavaValueNoException takes the text straight from the method. Truncate then serves
 * callers that need a whole number from a Java double.
 */
#include "Sdk/Core/Platform/Stavo/AndroidJavaCalls.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "Engine/Java/AndroidJavaClass.h"
#include "Engine/Java/AndroidJavaObject.h"
#include "Sdk/Core/Platform/Stavo/DeviceInfoStavoAndroid.h"
#include "Sdk/Core/QLogger/Log.h"

namespace Qalvi::Core::Platform::AndroidJavaCalls {
namespace {

// The Java result object's field for each value type.
template <class T>
constexpr std::string_view ResultName();
template <>
constexpr std::string_view ResultName<bool>() {
  return "boolResult";
}
template <>
constexpr std::string_view ResultName<double>() {
  return "doubleResult";
}
template <>
constexpr std::string_view ResultName<std::optional<std::string>>() {
  return "stringResult";
}

template <class T>
T ReadResult(std::string_view method) {
  const stavo::AndroidJavaObject device(DeviceInfoStavoAndroid::deviceInfoJavaClassName);
  const stavo::AndroidJavaClass deviceClass(DeviceInfoStavoAndroid::deviceInfoJavaClassName);
  const auto result = deviceClass.CallStatic<stavo::AndroidJavaObject>(method);
  const auto exception = result.Get<std::optional<std::string>>("exceptionString");
  // A reported exception is logged but does not end the read: the value's field is still fetched
  // below, and the caller gets whatever it holds.
  if (exception && !exception->empty()) {
    QLogger::Log<DeviceInfoStavoAndroid>::Error("Exception in Java method {0}\n{1}", method, *exception);
  }
  return result.Get<T>(ResultName<T>());
}

}  // namespace

template <>
bool GetJavaValue<bool>(std::string_view method) {
  return ReadResult<bool>(method);
}

template <>
double GetJavaValue<double>(std::string_view method) {
  return ReadResult<double>(method);
}

template <>
std::optional<std::string> GetJavaValue<std::optional<std::string>>(std::string_view method) {
  return ReadResult<std::optional<std::string>>(method);
}

std::optional<std::string> GetJavaValueNoException(std::string_view method) {
  const stavo::AndroidJavaObject device(DeviceInfoStavoAndroid::deviceInfoJavaClassName);
  const stavo::AndroidJavaClass deviceClass(DeviceInfoStavoAndroid::deviceInfoJavaClassName);
  return deviceClass.CallStatic<std::optional<std::string>>(method);
}

std::int32_t Truncate(double value) {
  const double whole = std::trunc(value);
  // The test is written in the negative so that NaN, which fails both comparisons, also gives 0;
  // casting it or an out-of-range value would be undefined. Truncation comes first: -2.9 becomes
  // -2, and 2147483647.5 becomes 2147483647 and still fits.
  if (!(whole >= std::numeric_limits<std::int32_t>::min() && whole <= std::numeric_limits<std::int32_t>::max())) {
    return 0;
  }
  return static_cast<std::int32_t>(whole);
}

}  // namespace Qalvi::Core::Platform::AndroidJavaCalls
