#include "Sdk/Ads/StavoQade/DelayedRun.h"

#include <algorithm>
#include <utility>

#include "Sdk/Ads/Engine/TaskDelayer.h"

namespace Qalvi::QADE {
namespace {

class DelayerRun final : public DelayedRun {
 public:
  DelayerRun(double seconds, std::function<void()> action) : delayer_(std::max(seconds, 0.0), std::move(action)) {}

 private:
  TaskDelayer delayer_;
};

}  // namespace

StartDelayedRun EngineDelayedRuns() {
  return [](double seconds, std::function<void()> action) -> std::unique_ptr<DelayedRun> {
    return std::make_unique<DelayerRun>(seconds, std::move(action));
  };
}

}  // namespace Qalvi::QADE
