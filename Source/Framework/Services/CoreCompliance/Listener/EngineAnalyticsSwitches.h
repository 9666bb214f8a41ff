/*
 * Puts the static engine analytics behind an interface, so that the listener can be given this
 * object, another implementation or none.
 */
#pragma once
// The compliance listener's switches over the engine's built-in analytics (stavo::EngineAnalytics).

#include "Source/Framework/Services/CoreCompliance/Listener/IEngineAnalyticsSwitches.h"

namespace TovelGames::Framework::Core::App::Services::Compliance {

// Has no fields: instances are interchangeable, and all of them act on the same engine-wide
// settings.
class EngineAnalyticsSwitches final : public IEngineAnalyticsSwitches {
 public:
  void SetLimitUserTracking(bool limited) override;
  void ResumeInitialization() override;
  void SetAnalyticsEnabled(bool enabled) override;
  void SetDeviceStatsEnabled(bool enabled) override;
  void SetPerformanceReportingEnabled(bool enabled) override;
};

}  // namespace TovelGames::Framework::Core::App::Services::Compliance
