// The frame clock through the Time facade: scaled and unscaled deltas, time scale, real time, frames.

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "Base/Exception.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/Screen.h"
#include "Engine/Testing/EngineTest.h"

namespace stavo::testing {
namespace {

class TimeTest : public EngineTest {};

TEST_F(TimeTest, ScaledTimeFollowsTheTimeScaleUnscaledAndRealTimeDoNot) {
  // The deltas used here are exact in binary, so the sums can be compared for equality.
  Host().SetFrameDelta(0.5);
  Host().Step();
  EXPECT_EQ(Time::frameCount(), 1);
  EXPECT_EQ(Time::deltaTime(), 0.5f);
  EXPECT_EQ(Time::time(), 0.5f);

  Time::SetTimeScale(0);
  // Two frames of 0.5 at scale 0 leave scaled time at 0.5, while unscaled time grows to 0.5 + 2 *
  // 0.5 = 1.5.
  Host().RunFrames(2);
  EXPECT_EQ(Time::deltaTime(), 0);
  EXPECT_EQ(Time::time(), 0.5f);
  EXPECT_EQ(Time::unscaledDeltaTime(), 0.5f);
  EXPECT_EQ(Time::unscaledTime(), 1.5f);
  EXPECT_EQ(Time::realtimeSinceStartup(), 1.5f);
  EXPECT_EQ(Time::timeSinceLevelLoad(), 0.5f);

  Time::SetTimeScale(2);
  // The frame lasts 0.25 and counts double, so scaled time goes from 0.5 to 1.0.
  Host().Step(0.25);
  EXPECT_EQ(Time::deltaTime(), 0.5f);
  EXPECT_EQ(Time::time(), 1.0f);
  Host().AdvanceRealTime(10);
  // 1.5 + 0.25 + 10 = 11.75. Advancing real time runs no frame, so the count stays at 1 + 2 + 1 =
  // 4.
  EXPECT_EQ(Time::realtimeSinceStartup(), 11.75f);
  EXPECT_EQ(Time::frameCount(), 4);
}

TEST_F(TimeTest, HeadlessFramesAreNotClampedButAMaximumDeltaLimitsScaledTimeOnly) {
  Host().Step(2.5);
  EXPECT_EQ(Time::deltaTime(), 2.5f);
  GetEngine().GetTime().SetMaximumDeltaTime(1.0 / 3.0);
  Host().Step(2.5);
  // The 2.5 second frame is cut to a third of a second in scaled time; the unscaled delta keeps
  // its full length.
  EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 3.0f);
  EXPECT_EQ(Time::unscaledDeltaTime(), 2.5f);
}

TEST_F(TimeTest, BadTimeScalesAndFrameDeltasAreRefused) {
  EXPECT_THROW(Time::SetTimeScale(-1), sys::ArgumentOutOfRangeException);
  // NaN needs its own case, because a plain test for less than zero is false for it.
  EXPECT_THROW(Time::SetTimeScale(std::numeric_limits<float>::quiet_NaN()), sys::ArgumentOutOfRangeException);
  EXPECT_THROW(Host().Step(-0.1), sys::ArgumentOutOfRangeException);
  EXPECT_THROW(GetEngine().RunFrame(std::numeric_limits<double>::infinity()), sys::ArgumentOutOfRangeException);
  EXPECT_EQ(Time::timeScale(), 1);
  // A refused delta must not count as a frame.
  EXPECT_EQ(Time::frameCount(), 0);
}

TEST_F(TimeTest, TheSharedRandomSourceRepeatsForASeedAndExcludesTheUpperBound) {
  Random::Seed(42);
  std::vector<int> first;
  for (int i = 0; i < 50; ++i) first.push_back(Random::Range(1, 6));
  // Seeding again restarts the sequence, so the same 50 numbers have to follow.
  Random::Seed(42);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(Random::Range(1, 6), first[static_cast<std::size_t>(i)]);
  for (int value : first) {
    EXPECT_GE(value, 1);
    EXPECT_LT(value, 6);
  }
  // An empty range answers its lower bound instead of throwing.
  EXPECT_EQ(Random::Range(3, 3), 3);
}

TEST_F(TimeTest, TheHeadlessScreenIsAPhone) {
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::height(), 1920);
  EXPECT_EQ(Screen::dpi(), 420);
}

}  // namespace
}  // namespace stavo::testing
