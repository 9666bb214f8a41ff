#pragma once

namespace TovelGames::Framework::Core::Time {

// The engine's clocks, behind an interface so callers can be tested without a running engine.
class IStavoTimeWrapper {
 public:
  virtual ~IStavoTimeWrapper() = default;
  // Seconds since the application started, not scaled.
  virtual float GetRealtimeSinceStartup() const = 0;
  // Seconds since the current scene was loaded.
  virtual float GetTimeSinceLevelLoad() const = 0;
};

}  // namespace TovelGames::Framework::Core::Time
