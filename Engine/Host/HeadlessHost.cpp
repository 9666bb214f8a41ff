/*
 * Drives an engine from clocks the host itself holds. Each step advances real time before its
 * frame, so the frame reads the new time; the run helpers repeat steps until their limit or a
 * quit. The wall clock is overridden only once it is set or advanced.
 */
#include "Engine/Host/HeadlessHost.h"

#include <utility>

namespace stavo {

HeadlessHost::HeadlessHost(EngineConfig config)
    : engine_(std::make_unique<Engine>(std::move(config), [this] { return realTime_; })) {
  engine_->Boot();
}

HeadlessHost::~HeadlessHost() {
  // The engine goes first, while the fixed wall clock still stands. The override captures this
  // host, so it must not outlive it.
  engine_.reset();
  if (wallClockOverridden_) sys::WallClock::Reset();
}

bool HeadlessHost::Step() { return Step(frameDelta_); }

bool HeadlessHost::Step(double unscaledDelta) {
  RequireFrameDuration(unscaledDelta);
  if (engine_->HasQuit()) return false;
  realTime_ += unscaledDelta;
  engine_->RunFrame(unscaledDelta);
  return true;
}

int HeadlessHost::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) {
    // If the engine quits in the third frame, the next Step refuses and 3 is returned.
    if (!Step()) return frame;
  }
  return count;
}

bool HeadlessHost::RunUntil(const std::function<bool()>& done, int maxFrames) {
  if (done()) return true;
  for (int frame = 0; frame < maxFrames && Step(); ++frame) {
    if (done()) return true;
  }
  return false;
}

void HeadlessHost::SetFrameDelta(double unscaledDelta) {
  RequireFrameDuration(unscaledDelta);
  frameDelta_ = unscaledDelta;
}

void HeadlessHost::AdvanceRealTime(double seconds) {
  RequireFrameDuration(seconds);
  realTime_ += seconds;
}

void HeadlessHost::SetWallClock(const sys::DateTime& utcNow, sys::TimeSpan localOffset) {
  wallTicks_ = utcNow.Ticks();
  wallOffsetTicks_ = localOffset.Ticks();
  // The installed callbacks already read the ticks just stored.
  if (wallClockOverridden_) return;
  sys::WallClock::Override([this] { return wallTicks_.load(); },
                           [this](std::int64_t) { return sys::TimeSpan(wallOffsetTicks_.load()); });
  wallClockOverridden_ = true;
}

void HeadlessHost::AdvanceWallClock(sys::TimeSpan span) {
  if (!wallClockOverridden_) {
    // Fixes the clock at the present moment first, so the span is added to the current time.
    const std::int64_t now = sys::WallClock::UtcNowTicks();
    SetWallClock(sys::DateTime(now, sys::DateTimeKind::Utc), sys::WallClock::LocalOffsetAt(now));
  }
  wallTicks_ += span.Ticks();
}

}  // namespace stavo
