/*
 * Carries a log call from its level test to the appenders. Log drops unwanted calls first, then
 * formats the record, captures the call stack if an appender wants it, and hands the result to the
 * appenders in the level's mask. The masks and stack flags are cached in Routing and recomputed by
 * Configure on each configuration change, so log calls read them as atomics without the
 * configuration lock.
 */
#include "Sdk/Core/QLogger/Logger.h"

#include <string>
#include <vector>

#include "Base/Format.h"
#include "Base/StackTrace.h"
#include "Sdk/Core/QLogger/Config.h"
#include "Sdk/Core/QLogger/PrintUtil.h"

namespace Qalvi::Core::QLogger {

namespace {

// Set while a log call runs on this thread, for all loggers.
thread_local bool reentrancyGuard = false;

// Clears the flag even when the log call throws. The destructor sets false rather than an earlier
// value, so a scope may be opened only while the flag is clear, as Log tests beforehand.
class ReentrancyScope {
 public:
  ReentrancyScope() { reentrancyGuard = true; }
  ~ReentrancyScope() { reentrancyGuard = false; }
  ReentrancyScope(const ReentrancyScope&) = delete;
  ReentrancyScope& operator=(const ReentrancyScope&) = delete;
};

// ParseLogLevel can yield values outside the enum, so this test must come before a level is used
// as an array index.
bool IsLevel(LogLevel level) {
  const auto value = static_cast<std::int32_t>(level);
  return value >= static_cast<std::int32_t>(LogLevel::Trace) && value <= static_cast<std::int32_t>(LogLevel::Error);
}

std::size_t IndexOf(LogLevel level) { return static_cast<std::size_t>(level); }

std::string WithoutAll(std::string text, std::string_view part) {
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
  return text;
}

// Whether the message formats the argument at `index`: "{index}" once escaped braces are taken out.
bool ReferencesArgument(std::string_view message, std::size_t index) {
  // "{{0}}" becomes "0" and shows no argument, while "{{{0}}}" becomes "{0}" and does show
  // argument 0.
  const std::string unescaped = WithoutAll(WithoutAll(std::string(message), "{{"), "}}");
  return unescaped.find("{" + std::to_string(index) + "}") != std::string::npos;
}

// The exception here is the one appenders receive; it may come from an argument instead of the
// call.
struct FormattedRecord {
  std::string message;
  std::exception_ptr exception;
};

// Turns the arguments into text in place and formats the message with them. An exception argument that
// the message does not show becomes the record's exception, or, when it has one, is appended to the text.
FormattedRecord Format(std::string_view message, const std::exception_ptr& e, std::span<sys::Object> substitutions) {
  FormattedRecord record{std::string(message), e};
  if (substitutions.empty()) return record;
  std::string misplacedExceptions;
  for (std::size_t i = 0; i < substitutions.size(); ++i) {
    sys::Object& element = substitutions[i];
    // Log formats only after its level test, so a lazy argument is not called for a level that is
    // off.
    if (const auto* lazy = element.As<LazyArgument>()) {
      element = sys::Object((*lazy)());
    } else if (element.IsException() && !ReferencesArgument(message, i)) {
      // With "Failed {0}" and the arguments (reason, exception), index 1 is not shown, so that
      // exception moves to the record if the call brought none.
      if (record.exception) {
        misplacedExceptions += "Detected exception in incorrectly formatted log:\n" +
                               PrintUtil::ExceptionText(element.AsException()) + "\n";
      } else {
        record.exception = element.AsException();
      }
    }
    // Must follow the exception handling above, since only text remains afterwards. It overwrites
    // the caller's array.
    element = sys::Object(PrintUtil::ConvertToString(element));
  }
  try {
    record.message = sys::Format(message, std::span<const sys::Object>(substitutions.data(), substitutions.size()));
  } catch (...) {
    // A message that does not format is written as it stands.
  }
  // Added after formatting, so braces in an exception's text are not taken for placeholders.
  if (!misplacedExceptions.empty()) record.message += "\n" + misplacedExceptions;
  return record;
}

}  // namespace

Logger::Logger(std::string_view logName) : routing_(std::make_shared<Routing>(logName)) {
  // Subscribed before the first computation, so that no change between the two is missed.
  configChangedSubscription_ = Config::OnConfigChanged().Subscribe([weak = std::weak_ptr<Routing>(routing_)] {
    if (auto routing = weak.lock()) routing->Configure();
  });
  routing_->Configure();
}

Logger::~Logger() { Config::OnConfigChanged().Unsubscribe(configChangedSubscription_); }

void Logger::Routing::Configure() {
  // Held throughout, so that concurrent recomputations end with the masks of the newest configuration.
  std::lock_guard lock(Config::LockObject());
  // A local copy lets the stack trace pass below work on the same masks that were just stored.
  std::array<std::uint32_t, kLevelCount> masks{};
  for (LogLevel level : kAllLevels) {
    masks[IndexOf(level)] = Config::Current()->GetAppenders(name, level);
    appenders[IndexOf(level)].store(masks[IndexOf(level)], std::memory_order_relaxed);
  }
  std::array<bool, kLevelCount> stackTrace{};
  std::uint32_t all = 0;
  // The union of all levels lets the loop skip appenders that no level uses: Warn 0b001 and Error
  // 0b101 give 0b101, so only bits 0 and 2 are looked up.
  for (std::uint32_t mask : masks) all |= mask;
  for (int bit = 0; bit < Config::MaxAppenders; ++bit) {
    if ((all & (std::uint32_t{1} << bit)) == 0) continue;
    const auto appender = std::dynamic_pointer_cast<AppenderBase>(Config::GetAppender(bit));
    // Appenders not derived from AppenderBase are never passed stack text, so they cannot ask for
    // it.
    if (!appender || !appender->UsesStackTrace()) continue;
    for (LogLevel level : kAllLevels) {
      const std::size_t i = IndexOf(level);
      // One interested appender is enough for a level, so a flag that is already true is not asked
      // for again.
      if (!stackTrace[i] && (masks[i] & (std::uint32_t{1} << bit)) != 0) {
        stackTrace[i] = appender->UsesStackTraceForLevel(level);
      }
    }
  }
  for (std::size_t i = 0; i < kLevelCount; ++i) useStackTrace[i].store(stackTrace[i], std::memory_order_relaxed);
}

std::uint32_t Logger::GetAppenders(LogLevel level) const {
  if (!IsLevel(level)) return 0;
  for (;;) {
    // Configure stores the Trace mask first, so slot 0 shows whether a computation has begun. If
    // this level's slot is still undefined, another thread may be partway through, and the loop
    // reads again until the mask arrives.
    if (routing_->appenders[0].load(std::memory_order_relaxed) == UndefinedAppenders) routing_->Configure();
    const std::uint32_t mask = routing_->appenders[IndexOf(level)].load(std::memory_order_relaxed);
    if (mask != UndefinedAppenders) return mask;
  }
}

bool Logger::ShouldGenerateStackTrace(LogLevel level) const {
  return IsLevel(level) && routing_->useStackTrace[IndexOf(level)].load(std::memory_order_relaxed);
}

void Logger::Log(LogLevel level, const std::exception_ptr& e, std::string_view message,
                 std::span<sys::Object> substitutions) {
  if (reentrancyGuard) return;
  if (GetAppenders(level) == 0 || message.empty()) return;
  // Opened after the early returns and before formatting, because converting arguments can itself
  // log. Nested calls are dropped until this one returns.
  ReentrancyScope scope;
  const FormattedRecord record = Format(message, e, substitutions);
  // Captured only when an appender asked for it at this level; otherwise the text stays empty.
  const std::string stackText = ShouldGenerateStackTrace(level) ? sys::CaptureStackTrace(1) : std::string();
  WriteMessageToAppenders(level, routing_->name, record.message, record.exception, stackText, sys::DateTime::UtcNow());
}

void Logger::WriteMessageToAppenders(LogLevel level, std::string_view name, std::string_view message,
                                     const std::exception_ptr& exception, std::string_view stackText,
                                     sys::DateTime time) const {
  // Read again rather than passed from Log, so a configuration change during formatting already
  // applies to this record.
  const std::uint32_t mask = GetAppenders(level);
  for (int bit = 0; bit < Config::MaxAppenders; ++bit) {
    if ((mask & (std::uint32_t{1} << bit)) == 0) continue;
    // The shared pointer keeps the appender alive during the write, even if it is unregistered
    // meanwhile. An empty one means that the bit has no appender now.
    const std::shared_ptr<IAppender> appender = Config::GetAppender(bit);
    if (!appender) continue;
    try {
      // Only AppenderBase takes the stack text and time. Log reads the clock once, so these
      // appenders get the same time for a record.
      if (auto* withStack = dynamic_cast<AppenderBase*>(appender.get())) {
        withStack->WriteMessage(level, name, message, exception, stackText, time);
      } else {
        appender->WriteMessage(level, name, message, exception);
      }
    } catch (...) {
      // One failing appender must not keep the record from the others.
    }
  }
}

void Logger::ProcessLoggedMessages() {
  std::vector<std::shared_ptr<IAppender>> appenders;
  Config::CompileAppenders(appenders);
  for (const auto& appender : appenders) {
    // Plain IAppender objects are passed over, as this call exists only on AppenderBase.
    if (auto* buffering = dynamic_cast<AppenderBase*>(appender.get())) buffering->ProcessLoggedMessages();
  }
}

}  // namespace Qalvi::Core::QLogger
