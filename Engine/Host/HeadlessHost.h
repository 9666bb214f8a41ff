#pragma once
// Runs an engine frame by frame on the calling thread, without a window: for tests and scripted runs.
// Each frame lasts a fixed unscaled delta (1/60 s unless set) and advances the host's real-time clock
// by as much; the real-time clock can also be advanced on its own, and the wall clock can be fixed.
// Pause, focus, quit, touches and keys are injected; they take effect in the next frame.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "Base/DateTime.h"
#include "Engine/Host/Engine.h"
#include "Engine/Host/EngineConfig.h"

namespace stavo {

class HeadlessHost {
 public:
  static constexpr double kDefaultFrameDelta = 1.0 / 60.0;

  // Creates the engine and boots it (hooks and first scene).
  explicit HeadlessHost(EngineConfig config);
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;
  // Ends the engine (without the quit sequence unless it quit) and restores the wall clock.
  ~HeadlessHost();

  Engine& GetEngine() { return *engine_; }

  // One frame; false (and no frame) once the engine has quit.
  bool Step();
  bool Step(double unscaledDelta);
  // Frames actually run; fewer than `count` when the engine quits.
  int RunFrames(int count);
  // Runs frames until `done` holds (checked before the first and after every frame), at most `maxFrames`.
  bool RunUntil(const std::function<bool()>& done, int maxFrames);

  double FrameDelta() const { return frameDelta_; }
  void SetFrameDelta(double unscaledDelta);

  double RealTime() const { return realTime_; }
  void AdvanceRealTime(double seconds);

  // Fixes the wall clock (UTC now and the local offset) until it is set or advanced again.
  void SetWallClock(const sys::DateTime& utcNow, sys::TimeSpan localOffset = {});
  void AdvanceWallClock(sys::TimeSpan span);

  void InjectPause(bool paused) { engine_->NotifyPause(paused); }
  void InjectFocus(bool focused) { engine_->NotifyFocus(focused); }
  void InjectQuit() { engine_->RequestQuit(); }
  // What Application::internetReachability answers from now on.
  void SetInternetReachability(NetworkReachability reachability) {
    engine_->GetApplication().internetReachability = reachability;
  }
  InputState& Input() { return engine_->GetInput(); }

  bool HasQuit() const { return engine_->HasQuit(); }

 private:
  double frameDelta_ = kDefaultFrameDelta;
  double realTime_ = 0;
  // Read by the wall clock from any thread.
  std::atomic<std::int64_t> wallTicks_{0};
  std::atomic<std::int64_t> wallOffsetTicks_{0};
  bool wallClockOverridden_ = false;
  std::unique_ptr<Engine> engine_;
};

}  // namespace stavo
