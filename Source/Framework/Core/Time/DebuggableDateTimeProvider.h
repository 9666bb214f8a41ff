#pragma once
// A clock that stands still at values the debugger or a test sets; it starts at the device's time.

#include "Source/Framework/Core/Time/IDateTimeProvider.h"

namespace TovelGames::Framework::Core::Time {

class DebuggableDateTimeProvider : public IDateTimeProvider {
 public:
  DebuggableDateTimeProvider() : now_(sys::DateTime::Now()), utcNow_(sys::DateTime::UtcNow()) {}

  sys::DateTime Now() const override { return now_; }
  sys::DateTime UtcNow() const override { return utcNow_; }
  void SetNow(sys::DateTime now) { now_ = now; }
  void SetUtcNow(sys::DateTime utcNow) { utcNow_ = utcNow; }

 private:
  sys::DateTime now_;
  sys::DateTime utcNow_;
};

}  // namespace TovelGames::Framework::Core::Time
