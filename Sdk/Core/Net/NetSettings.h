/*
 * Carries timeouts, limits and the target of the connectivity check as a value that offers getters
 * but no setters. Builder starts from the defaults or from existing settings, changes its own copy
 * through chained calls, and Build hands out a copy of that. Neither checks ranges, so zero or
 * negative numbers pass through as given.
 */
#pragma once
// The network settings shared by the clients, the status and the queue; made by NetSettings::Builder.

#include <cstdint>
#include <string>

#include "Base/DateTime.h"

namespace Qalvi::Core::Net {

class NetSettings {
 public:
  // Only declared here, because Builder holds a NetSettings by value and that needs the complete
  // type.
  class Builder;

  sys::TimeSpan ActiveCheckTimeoutTimeSpan() const { return activeCheckTimeout_; }
  sys::TimeSpan PeriodicCheckDelayTimeSpan() const { return periodicCheckDelay_; }
  const std::string& ActiveCheckUrl() const { return activeCheckUrl_; }
  std::int32_t ActiveCheckPort() const { return activeCheckPort_; }
  float LagSignalThresholdFraction() const { return lagSignalThresholdFraction_; }
  sys::TimeSpan DefaultTimeoutTimeSpan() const { return defaultTimeout_; }
  // Zero: none.
  sys::TimeSpan DefaultProgressTimeoutTimeSpan() const { return defaultProgressTimeout_; }
  std::int32_t MaxInternalErrorRetries() const { return maxInternalErrorRetries_; }
  std::int32_t MaxConcurrentRequests() const { return maxConcurrentRequests_; }
  sys::TimeSpan WebQueueWaitForInternetTimeoutTimeSpan() const { return webQueueWaitForInternetTimeout_; }

 private:
  // Private, so other code gets the defaults through Builder().Build(). Builder may call it
  // because a nested class can reach private members.
  NetSettings() = default;

  // These initialisers are the one place where the defaults are set; Builder adds none of its own.
  sys::TimeSpan activeCheckTimeout_ = sys::TimeSpan::FromSeconds(5);
  sys::TimeSpan periodicCheckDelay_ = sys::TimeSpan::FromSeconds(10);
  // The parent company's API gateway.
  std::string activeCheckUrl_ = "api.qalvi.com";
  std::int32_t activeCheckPort_ = 80;
  float lagSignalThresholdFraction_ = 0.5f;
  sys::TimeSpan defaultTimeout_ = sys::TimeSpan::FromSeconds(15);
  sys::TimeSpan defaultProgressTimeout_{};
  std::int32_t maxInternalErrorRetries_ = 3;
  std::int32_t maxConcurrentRequests_ = 10;
  sys::TimeSpan webQueueWaitForInternetTimeout_ = sys::TimeSpan::FromSeconds(5);
};

// Writes the private fields of NetSettings directly, so a new setting needs a field and getter
// above and a setter here.
class NetSettings::Builder {
 public:
  // The defaults.
  Builder() = default;
  // Copies the settings, so Builder(old).MaxConcurrentRequests(4).Build() changes that one value,
  // keeps the rest and leaves old as it was.
  explicit Builder(const NetSettings& settings) : values_(settings) {}

  Builder& ActiveCheckTimeoutTimeSpan(sys::TimeSpan v) { return Set(values_.activeCheckTimeout_, v); }
  Builder& PeriodicCheckDelayTimeSpan(sys::TimeSpan v) { return Set(values_.periodicCheckDelay_, v); }
  Builder& ActiveCheckUrl(std::string v) { return Set(values_.activeCheckUrl_, std::move(v)); }
  Builder& ActiveCheckPort(std::int32_t v) { return Set(values_.activeCheckPort_, v); }
  Builder& LagSignalThresholdFraction(float v) { return Set(values_.lagSignalThresholdFraction_, v); }
  Builder& DefaultTimeoutTimeSpan(sys::TimeSpan v) { return Set(values_.defaultTimeout_, v); }
  Builder& DefaultProgressTimeoutTimeSpan(sys::TimeSpan v) { return Set(values_.defaultProgressTimeout_, v); }
  Builder& MaxInternalErrorRetries(std::int32_t v) { return Set(values_.maxInternalErrorRetries_, v); }
  Builder& MaxConcurrentRequests(std::int32_t v) { return Set(values_.maxConcurrentRequests_, v); }
  Builder& WebQueueWaitForInternetTimeoutTimeSpan(sys::TimeSpan v) {
    return Set(values_.webQueueWaitForInternetTimeout_, v);
  }

  // Returns a copy, so the builder can be changed and built again without touching earlier
  // results.
  NetSettings Build() const { return values_; }

 private:
  template <class T, class V>
  Builder& Set(T& field, V&& value) {
    // Forwarding lets the URL, passed with std::move, be moved into its field instead of copied.
    field = std::forward<V>(value);
    return *this;
  }

  NetSettings values_;
};

}  // namespace Qalvi::Core::Net
