/*
 * Checks how log calls become lines, who receives them and what happens when several threads log
 * at once. With sinks registered, lines go to them in order; without sinks they fall back to the
 * standard streams. ConsoleCapture collects lines while it lives, whereas the stream tests run
 * without one and use GoogleTest's stream capture. Sinks are shared by the whole process, so each
 * test removes those it adds, or a later stream test would find its output missing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Base/Exception.h"
#include "Engine/Core/Console.h"

namespace stavo {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

TEST(ConsoleTest, CaptureRecordsKindTextAndThread) {
  ConsoleCapture console;
  Console::Log("plain");
  Console::LogWarning("careful");
  Console::LogError("broken");

  const auto lines = console.Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].type, LogType::Log);
  EXPECT_EQ(lines[1].type, LogType::Warning);
  EXPECT_EQ(lines[2].type, LogType::Error);
  EXPECT_THAT(console.Texts(), ElementsAre("plain", "careful", "broken"));
  for (const ConsoleLine& line : lines) {
    EXPECT_EQ(line.thread, std::this_thread::get_id());
    EXPECT_THAT(line.stackTrace, IsEmpty());
  }
  // Pins the numeric value, so reordering the enumerators fails here.
  EXPECT_EQ(static_cast<int>(LogType::Exception), 4);
}

TEST(ConsoleTest, ExceptionLinesCarryTypeNameMessageAndStackTrace) {
  ConsoleCapture console;
  const sys::ArgumentException error("bad value");
  Console::LogException(std::make_exception_ptr(error));
  Console::LogException(std::make_exception_ptr(std::runtime_error("plain failure")));
  // A null exception pointer must add no line: three calls, two lines.
  Console::LogException(nullptr);

  const auto lines = console.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].type, LogType::Exception);
  EXPECT_EQ(lines[0].text, "System.ArgumentException: bad value");
  EXPECT_EQ(lines[0].stackTrace, error.StackTrace());
  // The expected text comes from ExceptionText, so this checks that the console uses the same
  // wording; the next check makes sure the message itself is in it.
  EXPECT_EQ(lines[1].text, sys::ExceptionText(std::make_exception_ptr(std::runtime_error("plain failure"))));
  EXPECT_THAT(lines[1].text, HasSubstr("plain failure"));
}

TEST(ConsoleTest, SinksRunInOrderAndAThrowingSinkIsSkipped) {
  std::vector<std::string> calls;
  const int first = Console::AddSink([&](const ConsoleLine& line) { calls.push_back("first " + line.text); });
  // Sits between the two recording sinks, so "last one" in the result proves that a throw does not
  // stop the sinks after it, and the caller sees no exception either.
  const int failing = Console::AddSink([](const ConsoleLine&) { throw std::runtime_error("sink failure"); });
  const int last = Console::AddSink([&](const ConsoleLine& line) { calls.push_back("last " + line.text); });

  EXPECT_NO_THROW(Console::Log("one"));
  Console::RemoveSink(first);
  Console::Log("two");
  Console::RemoveSink(failing);
  Console::RemoveSink(last);
  ::testing::internal::CaptureStdout();
  // All sinks are gone, so the line goes to stdout, captured here to keep it out of the test
  // output. "three" must not appear in calls.
  Console::Log("three");
  ::testing::internal::GetCapturedStdout();

  EXPECT_THAT(calls, ElementsAre("first one", "last one", "last two"));
}

TEST(ConsoleTest, ASinkThatLogsWritesTheNestedLineToTheStandardStream) {
  ConsoleCapture console;
  // A line logged from inside a sink goes to stdout and reaches neither this sink nor the capture.
  // The condition also keeps the sink from answering its own nested line.
  const int echo = Console::AddSink([](const ConsoleLine& line) {
    if (line.text == "outer") Console::Log("nested");
  });
  ::testing::internal::CaptureStdout();
  Console::Log("outer");
  const std::string written = ::testing::internal::GetCapturedStdout();
  Console::RemoveSink(echo);

  EXPECT_EQ(written, "nested\n");
  EXPECT_THAT(console.Texts(), ElementsAre("outer"));
}

TEST(ConsoleTest, WithoutSinksPlainLinesGoToStdoutAndOthersToStderr) {
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  Console::Log("plain");
  Console::LogWarning("warning");
  Console::LogError("error");
  Console::LogException(std::make_exception_ptr(sys::InvalidOperationException("failed")));
  const std::string out = ::testing::internal::GetCapturedStdout();
  const std::string err = ::testing::internal::GetCapturedStderr();

  EXPECT_EQ(out, "plain\n");
  // Only the start is compared, because a stack trace may follow the exception's text; the check
  // below still requires a closing newline.
  EXPECT_THAT(err, StartsWith("warning\nerror\nSystem.InvalidOperationException: failed\n"));
  EXPECT_EQ(err.back(), '\n');
}

constexpr int kThreads = 8;
constexpr int kLinesPerThread = 300;

// Pads each line with 200 copies of a letter that belongs to its thread ('c' for thread 2), so
// that a mix of two threads' output shows up in a comparison.
std::string LineText(int thread, int number) {
  return "thread " + std::to_string(thread) + " line " + std::to_string(number) + " " + std::string(200, 'a' + thread);
}

void LogFromManyThreads() {
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t] {
      for (int n = 0; n < kLinesPerThread; ++n) {
        // Even numbers are plain lines and odd ones warnings; without sinks they end up on stdout
        // and stderr respectively.
        if (n % 2 == 0) {
          Console::Log(LineText(t, n));
        } else {
          Console::LogWarning(LineText(t, n));
        }
      }
    });
  }
  // Joining here lets callers read the results as complete.
  for (std::thread& thread : threads) thread.join();
}

TEST(ConsoleTest, LinesFromManyThreadsArriveWholeAndInEachThreadsOrder) {
  ConsoleCapture console;
  LogFromManyThreads();

  const auto texts = console.Texts();
  ASSERT_EQ(texts.size(), static_cast<std::size_t>(kThreads * kLinesPerThread));
  std::vector<int> next(kThreads, 0);
  for (const std::string& text : texts) {
    const int thread = std::stoi(text.substr(7));
    ASSERT_EQ(text, LineText(thread, next[thread])) << "a line was torn or reordered";
    ++next[thread];
  }
}

TEST(ConsoleTest, LinesFromManyThreadsNeverInterleaveOnTheStandardStreams) {
  ::testing::internal::CaptureStdout();
  LogFromManyThreads();
  const std::string out = ::testing::internal::GetCapturedStdout();

  std::multiset<std::string> expected;
  for (int t = 0; t < kThreads; ++t) {
    // Steps by two because the odd lines went to stderr, which leaves 8 * 150 = 1200 lines. A
    // multiset ignores the order in which threads got their turn but still notices torn, lost or
    // repeated lines.
    for (int n = 0; n < kLinesPerThread; n += 2) expected.insert(LineText(t, n));
  }
  std::multiset<std::string> written;
  for (std::size_t start = 0; start < out.size();) {
    const std::size_t end = out.find('\n', start);
    // Every line, the last one included, must end in a newline.
    ASSERT_NE(end, std::string::npos);
    written.insert(out.substr(start, end - start));
    start = end + 1;
  }
  EXPECT_EQ(written, expected);
}

}  // namespace
}  // namespace stavo
