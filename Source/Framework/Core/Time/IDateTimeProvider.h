#pragma once

#include "Base/DateTime.h"

namespace TovelGames::Framework::Core::Time {

// Where code that may run against a debugging clock reads "now".
class IDateTimeProvider {
 public:
  virtual ~IDateTimeProvider() = default;
  virtual sys::DateTime Now() const = 0;
  virtual sys::DateTime UtcNow() const = 0;
};

}  // namespace TovelGames::Framework::Core::Time
