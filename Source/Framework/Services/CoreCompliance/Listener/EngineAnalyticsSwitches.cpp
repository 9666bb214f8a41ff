/*
 * Forwards each switch unchanged to the static functions of the engine's analytics, keeping no
 * state of its own, so the order of calls is entirely up to the caller.
 */
#include "Source/Framework/Services/CoreCompliance/Listener/EngineAnalyticsSwitches.h"

#include "Engine/Analytics/EngineAnalytics.h"

namespace TovelGames::Framework::Core::App::Services::Compliance {

void EngineAnalyticsSwitches::SetLimitUserTracking(bool limited) { stavo::EngineAnalytics::SetLimitUserTracking(limited); }
// Counterpart of the listener's load hook, which turns off initialization on startup; the listener
// calls this for any status but Denied.
void EngineAnalyticsSwitches::ResumeInitialization() { stavo::EngineAnalytics::ResumeInitialization(); }
void EngineAnalyticsSwitches::SetAnalyticsEnabled(bool enabled) { stavo::EngineAnalytics::SetEnabled(enabled); }
void EngineAnalyticsSwitches::SetDeviceStatsEnabled(bool enabled) { stavo::EngineAnalytics::SetDeviceStatsEnabled(enabled); }
void EngineAnalyticsSwitches::SetPerformanceReportingEnabled(bool enabled) {
  stavo::EngineAnalytics::SetPerformanceReportingEnabled(enabled);
}

}  // namespace TovelGames::Framework::Core::App::Services::Compliance
