#pragma once
// A one-shot delayed run on the main thread, and the seam through which the engine-side services and
// controllers start theirs, so that tests can run them by hand. Destroying the handle cancels a run
// that has not happened yet; the action may use what the handle's owner is dropping.

#include <functional>
#include <memory>

namespace Qalvi::QADE {

class DelayedRun {
 public:
  DelayedRun() = default;
  DelayedRun(const DelayedRun&) = delete;
  DelayedRun& operator=(const DelayedRun&) = delete;
  virtual ~DelayedRun() = default;
};

// Runs the action on the main thread `seconds` from now (a later frame even for 0 s or less).
using StartDelayedRun = std::function<std::unique_ptr<DelayedRun>(double seconds, std::function<void()> action)>;

// Over the engine's TaskDelayer.
StartDelayedRun EngineDelayedRuns();

}  // namespace Qalvi::QADE
