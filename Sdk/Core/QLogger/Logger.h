#pragma once
// The QLogger logger of one category. Its routing (one appender mask per level and whether records of a
// level carry the call stack) is computed from the current configuration when it is made and again on
// every configuration change, so a log call evaluates no pattern: a disabled level costs one mask test.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Base/DateTime.h"
#include "Base/Event.h"
#include "Sdk/Core/QLogger/LoggerBase.h"

namespace Qalvi::Core::QLogger {

class Logger final : public LoggerBase {
 public:
  // A mask of this value is not computed yet; no real mask has bit 31 set.
  static constexpr std::uint32_t UndefinedAppenders = 0xFFFFFFFFu;

  explicit Logger(std::string_view logName);
  // Stops following configuration changes.
  ~Logger() override;

  const std::string& Name() const { return routing_->name; }

  using LoggerBase::Log;
  bool IsEnabled(LogLevel level) const override { return GetAppenders(level) != 0; }
  // Drops the call when another log call runs on this thread (from an argument's text, a lazy argument
  // or an appender), when no appender takes the level, or when the message is empty.
  void Log(LogLevel level, const std::exception_ptr& e, std::string_view message,
           std::span<sys::Object> substitutions) override;

  std::uint32_t GetAppenders(LogLevel level) const;
  bool ShouldGenerateStackTrace(LogLevel level) const;

  // Lets every registered appender write what it holds back.
  static void ProcessLoggedMessages();

 private:
  static constexpr std::size_t kLevelCount = 5;

  // Shared with the configuration-change subscription, which may still run while the logger goes away.
  struct Routing {
    explicit Routing(std::string_view logName) : name(logName) {}
    void Configure();

    const std::string name;
    std::array<std::atomic<std::uint32_t>, kLevelCount> appenders{
        UndefinedAppenders, UndefinedAppenders, UndefinedAppenders, UndefinedAppenders, UndefinedAppenders};
    std::array<std::atomic<bool>, kLevelCount> useStackTrace{};
  };

  void WriteMessageToAppenders(LogLevel level, std::string_view name, std::string_view message,
                               const std::exception_ptr& exception, std::string_view stackText,
                               sys::DateTime time) const;

  std::shared_ptr<Routing> routing_;
  sys::SubscriptionId configChangedSubscription_ = 0;
};

}  // namespace Qalvi::Core::QLogger
