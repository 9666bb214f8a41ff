#pragma once
// Runs several preconditions and collects the failures into one report. Each check logs and calls the
// callback as a single precondition does; the collector keeps the first 16 messages, joined by ";" and
// a line break, and counts the rest. A value type for one thread at a time: a copy taken before a
// failure does not see it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Sdk/Core/Preconditions/Preconditions.h"

namespace Qalvi::Core::ErrorHandling {

class MultiPreconditions {
 public:
  static constexpr std::int32_t maxErrorMessageLength = 8192;  // UTF-16 code units per kept message
  static constexpr std::int32_t maxNumberMessages = 16;

  template <class... Args>
  PreconditionsResult True(bool b, std::string_view msg = {}, const Args&... args) {
    return CheckForFailure(Preconditions::True(b, msg, args...));
  }
  template <class... Args>
  PreconditionsResult False(bool b, std::string_view msg = {}, const Args&... args) {
    return CheckForFailure(Preconditions::False(b, msg, args...));
  }
  template <class T, class... Args>
  PreconditionsResult Null(const T& o, std::string_view msg = {}, const Args&... args) {
    return CheckForFailure(Preconditions::Null(o, msg, args...));
  }
  template <class T, class... Args>
  PreconditionsResult NotNull(const T& o, std::string_view msg = {}, const Args&... args) {
    return CheckForFailure(Preconditions::NotNull(o, msg, args...));
  }
  template <class T, class... Args>
  PreconditionsResult NullStruct(const std::optional<T>& o, std::string_view msg = {}, const Args&... args) {
    return CheckForFailure(Preconditions::NullStruct(o, msg, args...));
  }
  template <class T, class... Args>
  PreconditionsResult NotNullStruct(const std::optional<T>& o, std::string_view msg = {}, const Args&... args) {
    return CheckForFailure(Preconditions::NotNullStruct(o, msg, args...));
  }
  template <class Text, class... Args>
  PreconditionsResult NullOrEmpty(const Text& str, std::string_view msg = {}, const Args&... args) {
    return CheckForFailure(Preconditions::NullOrEmpty(str, msg, args...));
  }
  template <class Text, class... Args>
  PreconditionsResult NotNullOrEmpty(const Text& str, std::string_view msg = {}, const Args&... args) {
    return CheckForFailure(Preconditions::NotNullOrEmpty(str, msg, args...));
  }

  bool IsSuccessful() const { return failCount_ == 0; }
  std::uint32_t FailCount() const { return failCount_; }
  // The collected report; "" when nothing failed.
  std::string ErrorMessage() const { return errorMessage_.value_or(std::string()); }
  // Passing when nothing failed, else failed with the report.
  PreconditionsResult AsPreconditionsResult() const {
    return errorMessage_ ? PreconditionsResult(errorMessage_) : PreconditionsResult();
  }

  // Adds a failed result to the report; returns its argument.
  PreconditionsResult CheckForFailure(PreconditionsResult preconditionsResult);

 private:
  std::uint32_t failCount_ = 0;
  std::optional<std::string> errorMessage_;
  std::size_t errorMessageLength_ = 0;  // where the kept messages end and the overflow note begins
};

}  // namespace Qalvi::Core::ErrorHandling
