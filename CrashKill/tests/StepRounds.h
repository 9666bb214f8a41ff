#pragma once
// Crash-kill rounds of a store that the writer drives in numbered steps, each of which sets the store to
// a state known in advance (step n leaves StateAfter(n), whatever the store held before it). The writer
// notes each step in a log beside the store once the store's call returned; after a kill, the next start
// must find the state after the last noted step, or after the one under way, never anything else: no
// torn state, nothing acknowledged lost, nothing removed back again. The next writer goes on with the
// step after the one the store shows, so no step is done twice.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Plovix::CrashKill {

// The store as one start opens it for writing.
struct OpenedStore {
  // What the store runs on (an engine, services), kept while the writer writes.
  std::shared_ptr<void> start;
  // Does one step and returns once the store acknowledged it.
  std::function<void(std::int64_t step)> step;
};

struct SteppedStore {
  explicit SteppedStore(std::string name) : name(std::move(name)) {}

  std::string name;
  int shortKills = 30;
  std::chrono::microseconds maxDelay{3000};
  std::function<OpenedStore()> open;
  // What the store holds at a fresh start, described as StateAfter describes it.
  std::function<std::string()> readAtStart;
  // The state step n leaves; step 0 is the store before the first step.
  std::function<std::string(std::int64_t step)> stateAfter;
};

// Runs the rounds with the step log in `folder`.
::testing::AssertionResult RunStepRounds(const SteppedStore& store, const std::filesystem::path& folder);

}  // namespace Plovix::CrashKill
