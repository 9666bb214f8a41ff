#pragma once
// Crash-kill rounds of one store: a child process writes new states of the store forever and is killed
// with SIGKILL at a random instant (KillWriterMidway), again and again; after each kill the parent
// checks what the store holds. The count of kills is PLOVIX_CRASH_KILLS when set (the long mode,
// scripts/fuzz), else the test's short count; the instants come from PLOVIX_CRASH_SEED when set, else
// a fixed seed, so a failing schedule can be replayed.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace stavo::testing {

struct KillSchedule {
  int kills = 0;
  // Each kill comes between 0 and this long after the child's first completed write.
  std::chrono::microseconds maxDelay{0};
  std::uint32_t seed = 0;

  // `shortKills` and a fixed seed unless the environment names others.
  static KillSchedule FromEnvironment(int shortKills, std::chrono::microseconds maxDelay);
};

// What one store survived.
struct KillRoundsResult {
  ::testing::AssertionResult outcome = ::testing::AssertionSuccess();
  int killsSurvived = 0;
};

// Runs the rounds: `writeForever` in the child (calling `wrote()` after each completed write), then
// `checkAfterKill()` in the parent, which tells whether the store holds a complete state and reads at
// the next start. Stops at the first failure, naming the round, its delay and the seed. Prints
// "<store>: <n> kills survived".
KillRoundsResult RunKillRounds(const std::string& store, const KillSchedule& schedule,
                               const std::function<void(const std::function<void()>& wrote)>& writeForever,
                               const std::function<::testing::AssertionResult()>& checkAfterKill);

}  // namespace stavo::testing
