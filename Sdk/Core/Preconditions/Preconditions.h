#pragma once
// Checks that never throw for a failed condition: the failure is logged at error level through the
// logger of PreconditionsFail, handed to the optional process-wide callback, and returned as a result
// that converts to false, so the caller returns early:
//
//   if (!Preconditions::NotNull(listener, "listener for {0}", name)) return;
//
// Every check takes an optional custom message with its own placeholders {0}… filled from the
// arguments that follow it (separately or as one list); the failure text is "Precondition Failed! ",
// the check's default message, a blank and the filled custom message.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "Base/Object.h"
#include "Sdk/Core/Preconditions/PreconditionsResult.h"
#include "Sdk/Core/Util/Nullable.h"

namespace Qalvi::Core::ErrorHandling {

namespace detail {

// One argument that is itself an argument list goes to the list form.
template <class... Args>
concept SeparateArguments =
    !(sizeof...(Args) == 1 && (std::is_convertible_v<const Args&, std::span<const sys::Object>> && ...));

template <class Text>
bool IsNullOrEmptyText(const Text& text) {
  if constexpr (Util::IsOptional<Text>::value) {
    return !text || std::string_view(*text).empty();
  } else if constexpr (std::is_pointer_v<Text>) {
    return text == nullptr || *text == '\0';
  } else {
    return std::string_view(text).empty();
  }
}

}  // namespace detail

class Preconditions {
 public:
  static constexpr std::string_view TrueDefaultMessage = "Statement is not true.";
  static constexpr std::string_view FalseDefaultMessage = "Statement is not false.";
  static constexpr std::string_view NullObjectDefaultMessage = "Object is not null when it's supposed to be null.";
  static constexpr std::string_view NotNullObjectDefaultMessage = "Object is null when it's supposed to be not null.";
  static constexpr std::string_view NullStructDefaultMessage =
      "Nullable struct is not null when it's supposed to be null.";
  static constexpr std::string_view NotNullStructDefaultMessage =
      "Nullable struct is null when it's supposed to be not null.";
  static constexpr std::string_view NullOrEmptyDefaultMessage =
      "String is not null or empty when it's supposed to be null or empty.";
  static constexpr std::string_view NotNullOrEmptyDefaultMessage =
      "String is null or empty when it's supposed to be not null or empty.";

  using FailCallback = std::function<void(const std::string& failureText)>;

  template <class... Args>
  requires detail::SeparateArguments<Args...>
  static PreconditionsResult True(bool b, std::string_view msg = {}, const Args&... args) {
    return CheckForFailure(b, TrueDefaultMessage, msg, args...);
  }
  static PreconditionsResult True(bool b, std::string_view msg, std::span<const sys::Object> args) {
    return CheckForFailure(b, TrueDefaultMessage, msg, args);
  }

  template <class... Args>
  requires detail::SeparateArguments<Args...>
  static PreconditionsResult False(bool b, std::string_view msg = {}, const Args&... args) {
    return CheckForFailure(!b, FalseDefaultMessage, msg, args...);
  }
  static PreconditionsResult False(bool b, std::string_view msg, std::span<const sys::Object> args) {
    return CheckForFailure(!b, FalseDefaultMessage, msg, args);
  }

  // For references: pointers of any kind, sys::Object, functions.
  template <class T, class... Args>
  requires detail::SeparateArguments<Args...>
  static PreconditionsResult Null(const T& o, std::string_view msg = {}, const Args&... args) {
    return CheckForFailure(Util::IsNone(o), NullObjectDefaultMessage, msg, args...);
  }
  template <class T>
  static PreconditionsResult Null(const T& o, std::string_view msg, std::span<const sys::Object> args) {
    return CheckForFailure(Util::IsNone(o), NullObjectDefaultMessage, msg, args);
  }

  template <class T, class... Args>
  requires detail::SeparateArguments<Args...>
  static PreconditionsResult NotNull(const T& o, std::string_view msg = {}, const Args&... args) {
    return CheckForFailure(!Util::IsNone(o), NotNullObjectDefaultMessage, msg, args...);
  }
  template <class T>
  static PreconditionsResult NotNull(const T& o, std::string_view msg, std::span<const sys::Object> args) {
    return CheckForFailure(!Util::IsNone(o), NotNullObjectDefaultMessage, msg, args);
  }

  template <class T, class... Args>
  requires detail::SeparateArguments<Args...>
  static PreconditionsResult NullStruct(const std::optional<T>& o, std::string_view msg = {}, const Args&... args) {
    return CheckForFailure(!o.has_value(), NullStructDefaultMessage, msg, args...);
  }
  template <class T>
  static PreconditionsResult NullStruct(const std::optional<T>& o, std::string_view msg,
                                        std::span<const sys::Object> args) {
    return CheckForFailure(!o.has_value(), NullStructDefaultMessage, msg, args);
  }

  template <class T, class... Args>
  requires detail::SeparateArguments<Args...>
  static PreconditionsResult NotNullStruct(const std::optional<T>& o, std::string_view msg = {}, const Args&... args) {
    return CheckForFailure(o.has_value(), NotNullStructDefaultMessage, msg, args...);
  }
  template <class T>
  static PreconditionsResult NotNullStruct(const std::optional<T>& o, std::string_view msg,
                                           std::span<const sys::Object> args) {
    return CheckForFailure(o.has_value(), NotNullStructDefaultMessage, msg, args);
  }

  // For text: std::string, std::string_view, a C string (null counts as none), std::optional<std::string>.
  template <class Text, class... Args>
  requires detail::SeparateArguments<Args...>
  static PreconditionsResult NullOrEmpty(const Text& str, std::string_view msg = {}, const Args&... args) {
    return CheckForFailure(detail::IsNullOrEmptyText(str), NullOrEmptyDefaultMessage, msg, args...);
  }
  template <class Text>
  static PreconditionsResult NullOrEmpty(const Text& str, std::string_view msg, std::span<const sys::Object> args) {
    return CheckForFailure(detail::IsNullOrEmptyText(str), NullOrEmptyDefaultMessage, msg, args);
  }

  template <class Text, class... Args>
  requires detail::SeparateArguments<Args...>
  static PreconditionsResult NotNullOrEmpty(const Text& str, std::string_view msg = {}, const Args&... args) {
    return CheckForFailure(!detail::IsNullOrEmptyText(str), NotNullOrEmptyDefaultMessage, msg, args...);
  }
  template <class Text>
  static PreconditionsResult NotNullOrEmpty(const Text& str, std::string_view msg, std::span<const sys::Object> args) {
    return CheckForFailure(!detail::IsNullOrEmptyText(str), NotNullOrEmptyDefaultMessage, msg, args);
  }

  // The common ground of every check, public for checks of the caller's own.
  template <class... Args>
  requires detail::SeparateArguments<Args...>
  static PreconditionsResult CheckForFailure(bool b, std::string_view defaultMessage,
                                             std::string_view customMessage = {}, const Args&... args) {
    if (b) return {};
    if constexpr (sizeof...(Args) == 0) {
      return LogFailure(defaultMessage, customMessage, {});
    } else {
      const sys::Object arguments[] = {sys::Object(args)...};
      return LogFailure(defaultMessage, customMessage, arguments);
    }
  }
  static PreconditionsResult CheckForFailure(bool b, std::string_view defaultMessage, std::string_view customMessage,
                                             std::span<const sys::Object> args) {
    if (b) return {};
    return LogFailure(defaultMessage, customMessage, args);
  }

  // Called with every failure text on the failing thread, after logging. Nothing installs one by default.
  static void EnablePreconditionFailCallback(FailCallback callback);
  static void DisablePreconditionFailCallback();

 private:
  // Throws sys::FormatException when the custom message's placeholders do not match its arguments.
  static PreconditionsResult LogFailure(std::string_view defaultMessage, std::string_view customMessage,
                                        std::span<const sys::Object> arguments);
};

}  // namespace Qalvi::Core::ErrorHandling
