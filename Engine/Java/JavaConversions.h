#pragma once
// Native arguments to bridge values and bridge results to the native type a caller asks for.
// The native type picks the Java kind: std::int32_t is int, std::int64_t is long, bool is boolean.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "Engine/Java/AndroidJavaException.h"
#include "Engine/Java/JavaValue.h"

namespace stavo {

class AndroidJavaObject;

inline JavaValue ToJavaArg(bool value) { return value; }
inline JavaValue ToJavaArg(std::int32_t value) { return value; }
inline JavaValue ToJavaArg(std::int64_t value) { return value; }
inline JavaValue ToJavaArg(double value) { return value; }
inline JavaValue ToJavaArg(std::string value) { return value; }
inline JavaValue ToJavaArg(std::string_view value) { return std::string(value); }
inline JavaValue ToJavaArg(const char* value) { return std::string(value); }
inline JavaValue ToJavaArg(std::nullptr_t) { return std::monostate{}; }
// A text that may be Java null.
inline JavaValue ToJavaArg(const std::optional<std::string>& value) {
  if (!value) return std::monostate{};
  return *value;
}
JavaValue ToJavaArg(const AndroidJavaObject& object);

template <class... A>
JavaArgs ToJavaArgs(A&&... args) {
  JavaArgs converted;
  converted.reserve(sizeof...(A));
  (converted.push_back(ToJavaArg(std::forward<A>(args))), ...);
  return converted;
}

[[noreturn]] void ThrowJavaResultMismatch(const JavaValue& value, std::string_view expected);

// R is void, bool, std::int32_t, std::int64_t, double, std::string (Java null is empty),
// std::optional<std::string> or AndroidJavaObject (see AndroidJavaObject.h).
template <class R>
struct JavaResult {
  static R From(JavaValue&& value) {
    if (auto* typed = std::get_if<R>(&value)) return std::move(*typed);
    ThrowJavaResultMismatch(value, JavaKindName(JavaValue(R{})));
  }
};

template <>
struct JavaResult<void> {
  static void From(JavaValue&&) {}
};

template <>
struct JavaResult<std::string> {
  static std::string From(JavaValue&& value) {
    if (std::holds_alternative<std::monostate>(value)) return {};
    if (auto* text = std::get_if<std::string>(&value)) return std::move(*text);
    ThrowJavaResultMismatch(value, "java.lang.String");
  }
};

template <>
struct JavaResult<std::optional<std::string>> {
  static std::optional<std::string> From(JavaValue&& value) {
    if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
    return JavaResult<std::string>::From(std::move(value));
  }
};

}  // namespace stavo
