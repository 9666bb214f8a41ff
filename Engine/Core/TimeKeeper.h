#pragma once
// The engine's frame clock: scaled and unscaled frame deltas, scaled game time, real time since
// start-up, time since the scene was loaded and the frame count. Times are kept as doubles so that
// long runs keep their precision; the Time facade hands them out as the engine's 32-bit floats.

#include <functional>

namespace stavo {

// True once `now` has reached `deadline`, within a microsecond, so that rounding in a sum of frame deltas
// (or in a wait's float seconds) does not cost an extra frame.
constexpr bool IsDue(double now, double deadline) { return now >= deadline - 1e-6; }

// Throws sys::ArgumentOutOfRangeException unless `seconds` is a finite duration of zero or more.
void RequireFrameDuration(double seconds);

class TimeKeeper {
 public:
  // Seconds of real time since start-up, from the host's clock.
  using RealClock = std::function<double()>;

  explicit TimeKeeper(RealClock realClock);

  // Frame start: the frame took `unscaledDelta` seconds (see RequireFrameDuration). The scaled delta is
  // the unscaled one, cut to the maximum delta when one is set, times the time scale.
  void BeginFrame(double unscaledDelta);
  void MarkSceneLoaded() { sceneLoadTime_ = time_; }

  float deltaTime() const { return deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  double realtimeSinceStartup() const { return realClock_(); }
  double timeSinceLevelLoad() const { return time_ - sceneLoadTime_; }
  int frameCount() const { return frameCount_; }

  float timeScale() const { return timeScale_; }
  // Throws sys::ArgumentOutOfRangeException for a negative or non-finite scale.
  void SetTimeScale(float scale);

  // Frames per second the real-time loop aims for; zero or less means its default.
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

  // Largest frame delta that counts as scaled time; zero means no limit.
  double maximumDeltaTime() const { return maximumDeltaTime_; }
  void SetMaximumDeltaTime(double seconds) { maximumDeltaTime_ = seconds; }

 private:
  RealClock realClock_;
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  double sceneLoadTime_ = 0;
  int frameCount_ = 0;
  float timeScale_ = 1;
  int targetFrameRate_ = -1;
  double maximumDeltaTime_ = 0;
};

}  // namespace stavo
