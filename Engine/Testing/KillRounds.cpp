/*
 * Repeats a kill and a check of the store until the schedule is done or a round fails. The delays
 * are drawn from a generator seeded by the schedule, so the same seed and maximum delay give the
 * same sequence.
 */
#include "Engine/Testing/KillRounds.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string_view>

#include "Engine/Testing/KilledWriter.h"

namespace stavo::testing {
namespace {

constexpr std::uint32_t kFixedSeed = 20261226;

template <class Number>
bool ReadNumber(const char* name, Number& number) {
  const char* text = std::getenv(name);
  if (text == nullptr) return false;
  const std::string_view digits(text);
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The whole text must be the number: "12x" stores 12 in number but stops at the x and gives
  // false, so callers use number only on true.
  return result.ec == std::errc() && result.ptr == digits.data() + digits.size();
}

}  // namespace

KillSchedule KillSchedule::FromEnvironment(int shortKills, std::chrono::microseconds maxDelay) {
  KillSchedule schedule{shortKills, maxDelay, kFixedSeed};
  // Zero and negative counts fall back to the short count, so the environment cannot turn the
  // rounds off.
  if (int kills = 0; ReadNumber("PLOVIX_CRASH_KILLS", kills) && kills > 0) schedule.kills = kills;
  if (std::uint32_t seed = 0; ReadNumber("PLOVIX_CRASH_SEED", seed)) schedule.seed = seed;
  return schedule;
}

KillRoundsResult RunKillRounds(const std::string& store, const KillSchedule& schedule,
                               const std::function<void(const std::function<void()>& wrote)>& writeForever,
                               const std::function<::testing::AssertionResult()>& checkAfterKill) {
  std::mt19937 random(schedule.seed);
  std::uniform_int_distribution<std::int64_t> delays(0, schedule.maxDelay.count());
  KillRoundsResult result;
  for (int round = 0; round < schedule.kills; ++round) {
    const std::chrono::microseconds delay(delays(random));
    ::testing::AssertionResult killed = KillWriterMidway(writeForever, delay);
    ::testing::AssertionResult outcome = killed ? checkAfterKill() : killed;
    // Holds either a failed kill, in which case the store was not checked, or a failed check.
    // Rounds count from 0, so a failure in round 3 leaves three kills survived.
    if (!outcome) {
      result.outcome = outcome << " (" << store << ", round " << round << ", kill " << delay.count()
                               << " us after the first write, PLOVIX_CRASH_SEED=" << schedule.seed << ")";
      break;
    }
    ++result.killsSurvived;
  }
  std::printf("%s: %d kills survived\n", store.c_str(), result.killsSurvived);
  return result;
}

}  // namespace stavo::testing
