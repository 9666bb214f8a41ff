#pragma once
// Child processes for the benchmarks that time a process of their own, forked from a launcher that the
// benchmark program forks first thing in main, before any benchmark runs. A child thus starts from the
// program as it stands at its start, as a freshly started process would, and not from the benchmark
// process after every earlier benchmark of the suite: a child forked from that one copied the heap and
// the page tables those benchmarks left behind, and took about twice the processor time.
// Only the program's code is shared with the launcher, so a child's body is a plain function and what it
// works on comes as texts. One child at a time; the launcher ends when the benchmark program does.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace Plovix::Bench {

using Clock = std::chrono::steady_clock;

struct ChildRun {
  // From the fork to the time point the child answered; negative when it answered none.
  double seconds = -1;
  // The child's processor time, user and system, over its whole life.
  double processorSeconds = 0;
};

// What a child runs: the time point it reached, none when it did not get there.
using ChildBody = std::optional<Clock::time_point> (*)(const std::vector<std::string>& arguments);

// Forks the launcher. Called once, from main, while the program is still single-threaded.
void StartChildLauncher();

// Has the launcher fork a child that runs `body` over `arguments`, and waits until it has ended. A run
// without a launcher, or whose launcher has gone, answers no time point.
ChildRun RunInChild(ChildBody body, const std::vector<std::string>& arguments);

}  // namespace Plovix::Bench
