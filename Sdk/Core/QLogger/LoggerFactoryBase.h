#pragma once
// Makes loggers by category name; a type's category is its full name.

#include <memory>
#include <string>
#include <string_view>

#include "Base/TypeName.h"
#include "Sdk/Core/QLogger/LoggerBase.h"

namespace Qalvi::Core::QLogger {

class LoggerFactoryBase {
 public:
  LoggerFactoryBase() = default;
  LoggerFactoryBase(const LoggerFactoryBase&) = delete;
  LoggerFactoryBase& operator=(const LoggerFactoryBase&) = delete;
  virtual ~LoggerFactoryBase() = default;

  virtual std::shared_ptr<LoggerBase> ForName(std::string_view name) = 0;
  template <class T>
  std::shared_ptr<LoggerBase> ForType() {
    return ForName(sys::TypeName<T>());
  }
};

// A new Logger for every call: loggers are neither cached nor shared.
class LoggerFactoryQLogger : public LoggerFactoryBase {
 public:
  std::shared_ptr<LoggerBase> ForName(std::string_view name) override;
};

}  // namespace Qalvi::Core::QLogger
