/*
 * Keeps one set of switches for the whole process behind a single mutex. Setters pass a small
 * lambda to Change, which runs it under the lock, and Current copies the whole set under the same
 * lock, so a reader does not see a change half made.
 */
#include "Engine/Analytics/EngineAnalytics.h"

#include <functional>
#include <mutex>

namespace stavo {

namespace {

std::mutex& Lock() {
  static std::mutex mutex;
  return mutex;
}

EngineAnalytics::Switches& State() {
  static EngineAnalytics::Switches switches;
  return switches;
}

// The mutex is not recursive: a change that called Current or another setter would lock it twice
// on one thread.
void Change(const std::function<void(EngineAnalytics::Switches&)>& change) {
  const std::lock_guard guard(Lock());
  change(State());
}

}  // namespace

EngineAnalytics::Switches EngineAnalytics::Current() {
  const std::lock_guard guard(Lock());
  return State();
}

void EngineAnalytics::SetInitializeOnStartup(bool initialize) {
  Change([initialize](Switches& s) { s.initializeOnStartup = initialize; });
}

void EngineAnalytics::ResumeInitialization() {
  Change([](Switches& s) { s.initialized = true; });
}

void EngineAnalytics::SetLimitUserTracking(bool limited) {
  Change([limited](Switches& s) { s.limitUserTracking = limited; });
}

void EngineAnalytics::SetEnabled(bool enabled) {
  Change([enabled](Switches& s) { s.enabled = enabled; });
}

void EngineAnalytics::SetDeviceStatsEnabled(bool enabled) {
  Change([enabled](Switches& s) { s.deviceStatsEnabled = enabled; });
}

void EngineAnalytics::SetPerformanceReportingEnabled(bool enabled) {
  Change([enabled](Switches& s) { s.performanceReportingEnabled = enabled; });
}

}  // namespace stavo
