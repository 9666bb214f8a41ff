#pragma once
// The engine's built-in analytics switches as the compliance listener sets them. The engine of this
// platform has no built-in analytics, so the app gives none unless it adds such a facility.

namespace TovelGames::Framework::Core::App::Services::Compliance {

class IEngineAnalyticsSwitches {
 public:
  virtual ~IEngineAnalyticsSwitches() = default;
  virtual void SetLimitUserTracking(bool limited) = 0;
  virtual void ResumeInitialization() = 0;
  virtual void SetAnalyticsEnabled(bool enabled) = 0;
  virtual void SetDeviceStatsEnabled(bool enabled) = 0;
  virtual void SetPerformanceReportingEnabled(bool enabled) = 0;
};

}  // namespace TovelGames::Framework::Core::App::Services::Compliance
