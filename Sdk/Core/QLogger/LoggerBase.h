#pragma once
// The parent company's logger: per-level entry points that all end in Log. Every entry point asks
// IsEnabled first and returns at once when the level is off, before any argument is converted, boxed or
// called, so a disabled call with arguments costs one mask test and allocates nothing.
//
// Forms per level L: L(message, up to three arguments), L(exception, message, up to three arguments),
// LParams(message, arguments) and LParams(exception, message, arguments). A Params call hands its
// array to Log, which replaces each element by its text.

#include <exception>
#include <span>
#include <string_view>
#include <utility>

#include "Base/Object.h"
#include "Sdk/Core/QLogger/LogLevel.h"
#include "Sdk/Core/QLogger/PrintUtil.h"

namespace Qalvi::Core::QLogger {

template <class... Args>
concept UpToThreeArguments = sizeof...(Args) <= 3;

class LoggerBase {
 public:
  LoggerBase() = default;
  LoggerBase(const LoggerBase&) = delete;
  LoggerBase& operator=(const LoggerBase&) = delete;
  virtual ~LoggerBase() = default;

  // True when a record of that level would reach at least one appender.
  virtual bool IsEnabled(LogLevel level) const = 0;
  // Writes one record; `e` may be null. No level test of its own beyond the logger's routing.
  virtual void Log(LogLevel level, const std::exception_ptr& e, std::string_view message,
                   std::span<sys::Object> substitutions) = 0;
  // Log without an exception.
  void Log(LogLevel level, std::string_view message, std::span<sys::Object> substitutions) {
    Log(level, nullptr, message, substitutions);
  }

  template <class... Args>
  requires UpToThreeArguments<Args...>
  void Trace(std::string_view message, Args&&... args) {
    LogIfEnabled(LogLevel::Trace, kNoException, message, std::forward<Args>(args)...);
  }
  template <class... Args>
  requires UpToThreeArguments<Args...>
  void Trace(const std::exception_ptr& e, std::string_view message, Args&&... args) {
    LogIfEnabled(LogLevel::Trace, e, message, std::forward<Args>(args)...);
  }
  void TraceParams(std::string_view message, std::span<sys::Object> args) {
    LogParamsIfEnabled(LogLevel::Trace, kNoException, message, args);
  }
  void TraceParams(const std::exception_ptr& e, std::string_view message, std::span<sys::Object> args) {
    LogParamsIfEnabled(LogLevel::Trace, e, message, args);
  }

  template <class... Args>
  requires UpToThreeArguments<Args...>
  void Debug(std::string_view message, Args&&... args) {
    LogIfEnabled(LogLevel::Debug, kNoException, message, std::forward<Args>(args)...);
  }
  template <class... Args>
  requires UpToThreeArguments<Args...>
  void Debug(const std::exception_ptr& e, std::string_view message, Args&&... args) {
    LogIfEnabled(LogLevel::Debug, e, message, std::forward<Args>(args)...);
  }
  void DebugParams(std::string_view message, std::span<sys::Object> args) {
    LogParamsIfEnabled(LogLevel::Debug, kNoException, message, args);
  }
  void DebugParams(const std::exception_ptr& e, std::string_view message, std::span<sys::Object> args) {
    LogParamsIfEnabled(LogLevel::Debug, e, message, args);
  }

  template <class... Args>
  requires UpToThreeArguments<Args...>
  void Info(std::string_view message, Args&&... args) {
    LogIfEnabled(LogLevel::Info, kNoException, message, std::forward<Args>(args)...);
  }
  template <class... Args>
  requires UpToThreeArguments<Args...>
  void Info(const std::exception_ptr& e, std::string_view message, Args&&... args) {
    LogIfEnabled(LogLevel::Info, e, message, std::forward<Args>(args)...);
  }
  void InfoParams(std::string_view message, std::span<sys::Object> args) {
    LogParamsIfEnabled(LogLevel::Info, kNoException, message, args);
  }
  void InfoParams(const std::exception_ptr& e, std::string_view message, std::span<sys::Object> args) {
    LogParamsIfEnabled(LogLevel::Info, e, message, args);
  }

  template <class... Args>
  requires UpToThreeArguments<Args...>
  void Warn(std::string_view message, Args&&... args) {
    LogIfEnabled(LogLevel::Warn, kNoException, message, std::forward<Args>(args)...);
  }
  template <class... Args>
  requires UpToThreeArguments<Args...>
  void Warn(const std::exception_ptr& e, std::string_view message, Args&&... args) {
    LogIfEnabled(LogLevel::Warn, e, message, std::forward<Args>(args)...);
  }
  void WarnParams(std::string_view message, std::span<sys::Object> args) {
    LogParamsIfEnabled(LogLevel::Warn, kNoException, message, args);
  }
  void WarnParams(const std::exception_ptr& e, std::string_view message, std::span<sys::Object> args) {
    LogParamsIfEnabled(LogLevel::Warn, e, message, args);
  }

  template <class... Args>
  requires UpToThreeArguments<Args...>
  void Error(std::string_view message, Args&&... args) {
    LogIfEnabled(LogLevel::Error, kNoException, message, std::forward<Args>(args)...);
  }
  template <class... Args>
  requires UpToThreeArguments<Args...>
  void Error(const std::exception_ptr& e, std::string_view message, Args&&... args) {
    LogIfEnabled(LogLevel::Error, e, message, std::forward<Args>(args)...);
  }
  void ErrorParams(std::string_view message, std::span<sys::Object> args) {
    LogParamsIfEnabled(LogLevel::Error, kNoException, message, args);
  }
  void ErrorParams(const std::exception_ptr& e, std::string_view message, std::span<sys::Object> args) {
    LogParamsIfEnabled(LogLevel::Error, e, message, args);
  }

 private:
  static inline const std::exception_ptr kNoException{};

  template <class... Args>
  void LogIfEnabled(LogLevel level, const std::exception_ptr& e, std::string_view message, Args&&... args) {
    if (!IsEnabled(level)) return;
    if constexpr (sizeof...(Args) == 0) {
      Log(level, e, message, {});
    } else {
      sys::Object substitutions[] = {LogArgument(std::forward<Args>(args))...};
      Log(level, e, message, substitutions);
    }
  }

  void LogParamsIfEnabled(LogLevel level, const std::exception_ptr& e, std::string_view message,
                          std::span<sys::Object> args) {
    if (IsEnabled(level)) Log(level, e, message, args);
  }
};

}  // namespace Qalvi::Core::QLogger
