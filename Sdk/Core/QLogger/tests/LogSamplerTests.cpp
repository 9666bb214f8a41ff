/*
 * Checks which records a sampler keeps, either by rate alone or by user id. By user, the decision
 * depends on the id and the rate, and a call without an id repeats the last decision.
 */
#include <gtest/gtest.h>

#include <string>

#include "Sdk/Core/QLogger/LogSampler.h"

namespace Qalvi::Core::QLogger {
namespace {

TEST(LogSampler, AFullRateKeepsEverythingAndANegativeRateNothing) {
  LogSampler all(1.0, false);
  LogSampler none(-1.0, false);
  for (int i = 0; i < 100; ++i) {
    EXPECT_TRUE(all.IsSampled({}));
    EXPECT_FALSE(none.IsSampled({}));
  }
}

TEST(LogSampler, ByUserTheDecisionStaysWithTheUserId) {
  LogSampler sampler(0.5, true);
  EXPECT_FALSE(sampler.IsSampled({})) << "no user yet";
  int kept = 0;
  for (int user = 0; user < 200; ++user) {
    const bool first = sampler.IsSampled(std::string("user") + std::to_string(user));
    for (int again = 0; again < 3; ++again) {
      EXPECT_EQ(sampler.IsSampled(std::string("user") + std::to_string(user)), first);
    }
    EXPECT_EQ(sampler.IsSampled({}), first) << "none keeps the last decision";
    kept += first ? 1 : 0;
  }
  // At a rate of 0.5 some of the 200 ids must be kept and some dropped; the exact number is left
  // open.
  EXPECT_GT(kept, 0);
  EXPECT_LT(kept, 200);

  LogSampler other(0.5, true);
  // Both samplers are new, so the equal answers cannot come from a remembered decision.
  EXPECT_EQ(other.IsSampled(std::string("user7")), LogSampler(0.5, true).IsSampled(std::string("user7")))
      << "the same id draws the same decision in every sampler";
}

}  // namespace
}  // namespace Qalvi::Core::QLogger
