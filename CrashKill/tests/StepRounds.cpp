#include "CrashKill/tests/StepRounds.h"

#include <fstream>

#include "Engine/Testing/KillRounds.h"

namespace Plovix::CrashKill {
namespace {

// The last step noted; 0 for none. A line cut by the kill does not count.
std::int64_t LastNotedStep(const std::filesystem::path& log) {
  std::ifstream lines(log);
  std::int64_t last = 0;
  std::string line;
  while (std::getline(lines, line)) {
    if (lines.eof()) break;  // no newline yet: the kill cut it
    last = std::stoll(line);
  }
  return last;
}

}  // namespace

::testing::AssertionResult RunStepRounds(const SteppedStore& store, const std::filesystem::path& folder) {
  const std::filesystem::path log = folder / (store.name + " steps.log");
  const auto result = stavo::testing::RunKillRounds(
      store.name, stavo::testing::KillSchedule::FromEnvironment(store.shortKills, store.maxDelay),
      [&](const std::function<void()>& wrote) {
        const OpenedStore opened = store.open();
        std::ofstream noted(log, std::ios::app);
        for (std::int64_t step = LastNotedStep(log) + 1;; ++step) {
          opened.step(step);
          noted << step << '\n' << std::flush;
          wrote();
        }
      },
      [&]() -> ::testing::AssertionResult {
        const std::int64_t last = LastNotedStep(log);
        const std::string found = store.readAtStart();
        // The step the store shows, noted without a line the kill cut: the next writer goes on after it.
        const bool underWayLanded = found == store.stateAfter(last + 1);
        std::ofstream(log, std::ios::trunc) << (underWayLanded ? last + 1 : last) << '\n';
        if (underWayLanded || found == store.stateAfter(last)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "step " << last << " was acknowledged and the next start finds \""
                                             << found << "\", not \"" << store.stateAfter(last) << "\" nor \""
                                             << store.stateAfter(last + 1) << "\"";
      });
  return result.outcome;
}

}  // namespace Plovix::CrashKill
