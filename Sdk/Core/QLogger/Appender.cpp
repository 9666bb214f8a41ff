#include "Sdk/Core/QLogger/Appender.h"

namespace Qalvi::Core::QLogger {

void AppenderBase::WriteMessage(LogLevel level, std::string_view name, std::string_view message,
                                const std::exception_ptr& exception) {
  WriteMessage(level, name, message, exception, {}, sys::DateTime::UtcNow());
}

}  // namespace Qalvi::Core::QLogger
