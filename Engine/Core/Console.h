#pragma once
// The engine's console: plain, warning, error and exception outputs, callable from any thread.
// Lines go to every attached sink; with none attached they go to stdout (plain) and stderr (others).

#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace stavo {

// The kinds of a console line, numbered as the engine's log-message event numbers them.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

struct ConsoleLine {
  LogType type;
  std::string text;        // the message; for exceptions "TypeFullName: message"
  std::string stackTrace;  // the stack trace of an exception line, else empty
  std::thread::id thread;
};

class Console {
 public:
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void LogException(const std::exception_ptr& exception);

  using Sink = std::function<void(const ConsoleLine&)>;
  // Adds a sink; returns its id for RemoveSink. Sinks are called under the console's lock, in order.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
};

// Collects every console line while it lives (tests).
class ConsoleCapture {
 public:
  ConsoleCapture();
  ~ConsoleCapture();
  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;

  std::vector<ConsoleLine> Lines() const;
  // Only the texts, in order.
  std::vector<std::string> Texts() const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<ConsoleLine> lines_;
  int sinkId_;
};

}  // namespace stavo
