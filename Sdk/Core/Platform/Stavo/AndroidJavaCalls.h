#pragma once
// Calls of the parent company's Java device class: a new instance per call, one static method without
// arguments, every Java object released before returning. The result form reads an object with
// "exceptionString" (logged when not empty) and the value's field; the direct form answers the value.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Qalvi::Core::Platform::AndroidJavaCalls {

template <class T>
T GetJavaValue(std::string_view method);
template <>
bool GetJavaValue<bool>(std::string_view method);
template <>
double GetJavaValue<double>(std::string_view method);
template <>
std::optional<std::string> GetJavaValue<std::optional<std::string>>(std::string_view method);

std::optional<std::string> GetJavaValueNoException(std::string_view method);

// Toward zero, as the platform converts; values outside the 32-bit range and NaN give 0.
std::int32_t Truncate(double value);

}  // namespace Qalvi::Core::Platform::AndroidJavaCalls
