#pragma once
// The per-frame component on the hidden object "Stavo QLogger Dispatcher": writes the records other
// threads queued since the last frame to the engine console, and formats every record into its console
// line. A line that would reach 900 characters (UTF-16 code units) is written in pieces; a long message
// of four or more lines keeps only its first two lines, a marker and its last line.

#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <string_view>

#include "Base/DateTime.h"
#include "Engine/Scene/Component.h"
#include "Sdk/Core/QLogger/LogLevel.h"
#include "Sdk/Core/QLogger/Stavo/LogDispatchQueue.h"

namespace Qalvi::Core::QLogger {

class QLoggerDispatcherScript final : public stavo::Component {
 public:
  static constexpr std::size_t kMaxConsoleMessageLength = 900;
  static constexpr std::string_view kSlicedMarker = "... (SLICED MULTI LINE LOG MESSAGE) ...";

  QLoggerDispatcherScript();
  ~QLoggerDispatcherScript() override;

  // Where records are added and the main thread is recorded: the appender reaches the component only
  // through it, from any thread, and it is closed once this component is gone.
  const std::shared_ptr<LogDispatchQueue>& Queue() const { return queue_; }

  // One record as console lines: the local time with seven fractional digits and its offset, the category
  // and the level, then the message and, with an exception, its type. The stack text is not written.
  static void WriteMessage(LogLevel level, std::string_view name, std::string_view message,
                           const std::exception_ptr& exception, std::string_view stackText, sys::DateTime time);
  // Pieces of at most `maximum` UTF-16 code units; a piece never splits a character.
  static void WriteLongConsoleMessage(std::string_view text, LogLevel level, std::size_t maximum);
  // Warn to the warning output, Error to the error output, the rest to the plain output; then the
  // exception, if any, to the exception output.
  static void WriteConsoleMessage(std::optional<std::string_view> text, LogLevel level,
                                  const std::exception_ptr& exception);

 protected:
  void Update() override { queue_->WriteAllMessages(); }
  void OnDestroy() override { queue_->Close(); }

 private:
  std::shared_ptr<LogDispatchQueue> queue_;
};

}  // namespace Qalvi::Core::QLogger
