#pragma once
// The process's logger factory, made on first use.

#include <memory>

#include "Sdk/Core/QLogger/LoggerFactoryBase.h"

namespace Qalvi::Core::QLogger {

class LoggerFactory {
 public:
  // The held factory; a new LoggerFactoryQLogger when none is held. Two threads that find it empty at the
  // same moment may each make one; the last one stored stays (factories hold no state).
  static std::shared_ptr<LoggerFactoryBase> Instance();
  // Replaces the held factory; replacing one that exists first writes an error record through the loggers
  // of both. Throws sys::ArgumentNullException for none.
  static void SetInstance(std::shared_ptr<LoggerFactoryBase> factory);
  // Releases the held factory.
  static void Dispose();
};

}  // namespace Qalvi::Core::QLogger
