#pragma once
// The per-type logging facade: Log<MyClass>::Warn("Failed {0}", reason) logs under the category of
// MyClass's full name ("Qalvi.Core.Platform.DeviceInfoCacheDecorator"). The logger of a type is made once,
// on first use, and kept for the life of the process.

#include <exception>
#include <memory>
#include <span>
#include <string_view>
#include <utility>

#include "Base/Object.h"
#include "Sdk/Core/QLogger/LoggerBase.h"
#include "Sdk/Core/QLogger/LoggerFactory.h"

namespace Qalvi::Core::QLogger {

template <class TWrappedClass>
class Log {
 public:
  static LoggerBase& Instance() {
    // Never released: classes log from static destructors too.
    static const std::shared_ptr<LoggerBase>* const log =
        new std::shared_ptr<LoggerBase>(LoggerFactory::Instance()->ForType<TWrappedClass>());
    return **log;
  }

  // Log of the logger, with no level test of its own.
  static void LogLevel(QLogger::LogLevel level, const std::exception_ptr& e, std::string_view message,
                       std::span<sys::Object> args) {
    Instance().Log(level, e, message, args);
  }
  static void LogLevel(QLogger::LogLevel level, std::string_view message, std::span<sys::Object> args) {
    Instance().Log(level, message, args);
  }

  template <class... Args>
  static void Trace(Args&&... args) {
    Instance().Trace(std::forward<Args>(args)...);
  }
  template <class... Args>
  static void TraceParams(Args&&... args) {
    Instance().TraceParams(std::forward<Args>(args)...);
  }
  template <class... Args>
  static void Debug(Args&&... args) {
    Instance().Debug(std::forward<Args>(args)...);
  }
  template <class... Args>
  static void DebugParams(Args&&... args) {
    Instance().DebugParams(std::forward<Args>(args)...);
  }
  template <class... Args>
  static void Info(Args&&... args) {
    Instance().Info(std::forward<Args>(args)...);
  }
  template <class... Args>
  static void InfoParams(Args&&... args) {
    Instance().InfoParams(std::forward<Args>(args)...);
  }
  template <class... Args>
  static void Warn(Args&&... args) {
    Instance().Warn(std::forward<Args>(args)...);
  }
  template <class... Args>
  static void WarnParams(Args&&... args) {
    Instance().WarnParams(std::forward<Args>(args)...);
  }
  template <class... Args>
  static void Error(Args&&... args) {
    Instance().Error(std::forward<Args>(args)...);
  }
  template <class... Args>
  static void ErrorParams(Args&&... args) {
    Instance().ErrorParams(std::forward<Args>(args)...);
  }
};

}  // namespace Qalvi::Core::QLogger
