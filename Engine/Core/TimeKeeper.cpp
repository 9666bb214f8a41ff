/*
 * Advances the frame clock: each frame's duration is checked, limited, scaled and added to the
 * running totals.
 */
#include "Engine/Core/TimeKeeper.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Base/Exception.h"
#include "Base/Invariant.h"

namespace stavo {

TimeKeeper::TimeKeeper(RealClock realClock) : realClock_(std::move(realClock)) {}

void RequireFrameDuration(double seconds) {
  if (!std::isfinite(seconds) || seconds < 0) {
    throw sys::ArgumentOutOfRangeException("A frame cannot last " + sys::ToInvariantString(seconds) + " seconds.");
  }
}

void TimeKeeper::BeginFrame(double unscaledDelta) {
  // Checked before any member changes, so a refused duration leaves the clock as it was.
  RequireFrameDuration(unscaledDelta);
  // The limit affects scaled time only. With a delta of 0.5, a maximum of 0.1 and a scale of 2,
  // deltaTime is 0.2 while unscaledDeltaTime stays 0.5.
  const double counted = maximumDeltaTime_ > 0 ? std::min(unscaledDelta, maximumDeltaTime_) : unscaledDelta;
  const double scaled = counted * timeScale_;
  unscaledDeltaTime_ = static_cast<float>(unscaledDelta);
  deltaTime_ = static_cast<float>(scaled);
  unscaledTime_ += unscaledDelta;
  time_ += scaled;
  ++frameCount_;
}

void TimeKeeper::SetTimeScale(float scale) {
  if (!std::isfinite(scale) || scale < 0) {
    throw sys::ArgumentOutOfRangeException("The time scale must be a finite value of zero or more, not " +
                                           sys::ToInvariantString(scale) + ".");
  }
  timeScale_ = scale;
}

}  // namespace stavo
