#pragma once
// The engine's built-in analytics as the app switches it. This platform's engine collects and sends
// nothing; the switches are kept so that what compliance decided (automatic initialisation at start,
// limited user tracking, collection, device statistics, performance reporting) holds and can be read
// back. Any thread; one state per process, as the engine's own switches are.

namespace stavo {

class EngineAnalytics {
 public:
  struct Switches {
    bool initializeOnStartup = true;
    // Initialisation was resumed after it had been held back at start.
    bool initialized = false;
    bool limitUserTracking = false;
    bool enabled = true;
    bool deviceStatsEnabled = true;
    bool performanceReportingEnabled = true;
  };

  static Switches Current();
  static void SetInitializeOnStartup(bool initialize);
  static void ResumeInitialization();
  static void SetLimitUserTracking(bool limited);
  static void SetEnabled(bool enabled);
  static void SetDeviceStatsEnabled(bool enabled);
  static void SetPerformanceReportingEnabled(bool enabled);
};

}  // namespace stavo
