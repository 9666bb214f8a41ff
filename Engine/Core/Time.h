#pragma once
// The running engine's frame clock, as the engine's static time API. Main thread.

namespace stavo {

class Time {
 public:
  // Scaled seconds of this frame: 0 while the time scale is 0.
  static float deltaTime();
  static float unscaledDeltaTime();
  // Scaled seconds since start-up.
  static float time();
  static float unscaledTime();
  // Real seconds since start-up, unaffected by the time scale.
  static float realtimeSinceStartup();
  // Scaled seconds since the current scene was loaded.
  static float timeSinceLevelLoad();
  static float timeScale();
  static void SetTimeScale(float scale);
  static int frameCount();
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace stavo
