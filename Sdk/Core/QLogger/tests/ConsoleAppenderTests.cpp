/*
 * Compares the exact text the appender writes, with a string stream in place of the console and a
 * fixed UTC time so that the output is the same on any machine.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Base/Exception.h"
#include "Sdk/Core/QLogger/ConsoleAppender.h"

namespace Qalvi::Core::QLogger {
namespace {

const sys::DateTime kTime(2024, 1, 2, 3, 4, 5, 0, sys::DateTimeKind::Utc);

TEST(ConsoleAppender, WritesOneLineWithTheUtcTimeCategoryAndLevel) {
  std::ostringstream output;
  ConsoleAppender appender(output);
  appender.WriteMessage(LogLevel::Warn, "A", "m", nullptr, {}, kTime);
  // The stack text passed here does not show up in the output.
  appender.WriteMessage(LogLevel::Trace, "B", "t", nullptr, "ignored stack", kTime);
  EXPECT_EQ(output.str(), "2024-01-02 03:04:05+00:00 [A] WARN: m\n2024-01-02 03:04:05+00:00 [B] TRACE: t\n");
}

TEST(ConsoleAppender, AppendsTheExceptionOnTheFollowingLines) {
  std::ostringstream output;
  ConsoleAppender appender(output);
  const auto exception = std::make_exception_ptr(sys::InvalidOperationException("broken"));
  appender.WriteMessage(LogLevel::Error, "A", "m", exception, {}, kTime);
  // The stack trace differs between builds and platforms, so the expected text is made from the
  // same exception.
  EXPECT_EQ(output.str(),
            "2024-01-02 03:04:05+00:00 [A] ERROR: m\n  Exception: System.InvalidOperationException: broken\n" +
                sys::ExceptionStackTrace(exception) + "\n");
}

}  // namespace
}  // namespace Qalvi::Core::QLogger
