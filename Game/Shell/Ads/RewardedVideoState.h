#pragma once
// A timed reward that a credited rewarded video started, and its stored JSON form.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Base/DateTime.h"

namespace Plovix::Shell {

class RewardedVideoState {
 public:
  RewardedVideoState(sys::DateTime activationTime, sys::TimeSpan duration, std::int32_t multiplier)
      : activationTime(activationTime), duration(duration), multiplier(multiplier) {}

  sys::DateTime activationTime;  // UTC
  sys::TimeSpan duration;
  std::int32_t multiplier;

  sys::DateTime expirationTime() const { return activationTime + duration; }
  // Negative once expired.
  sys::TimeSpan remainingTime() const { return expirationTime() - sys::DateTime::UtcNow(); }
  bool isExpired() const { return remainingTime().TotalSeconds() <= 0; }

  // {"activationTime":"2026-04-02T20:15:00Z","duration":"02:00:00","multiplier":2,"isExpired":false}
  std::string ToJson() const;
  // None for text that is not this form; members other than the first three are ignored.
  static std::optional<RewardedVideoState> FromJson(std::string_view json);
};

// A time span in the invariant constant form: [-][d.]hh:mm:ss[.fffffff], the fraction only when not zero.
std::string FormatConstantTimeSpan(sys::TimeSpan span);
std::optional<sys::TimeSpan> ParseConstantTimeSpan(std::string_view text);

}  // namespace Plovix::Shell
