#pragma once
// Delayed runs that happen only when a test says so: the oldest first, or every run that falls due
// while the test moves its time on. A run started while others run waits for the next call.

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Sdk/Ads/StavoQade/DelayedRun.h"

namespace Qalvi::QADE::testing {

class ManualTimers {
 public:
  struct Pending {
    double seconds;
    double due;
    std::function<void()> action;
    bool cancelled = false;
  };

  StartDelayedRun Starter() {
    return [this](double seconds, std::function<void()> action) -> std::unique_ptr<DelayedRun> {
      auto pending = std::make_shared<Pending>(Pending{seconds, now + std::max(seconds, 0.0), std::move(action)});
      armed.push_back(pending);
      return std::make_unique<Handle>(pending);
    };
  }

  // The armed timers not yet fired or cancelled, by their delays.
  std::vector<double> Live() const {
    std::vector<double> delays;
    for (const auto& pending : armed) {
      if (!pending->cancelled) delays.push_back(pending->seconds);
    }
    return delays;
  }

  // Runs the oldest live timer; false when there is none.
  bool FireOldest() {
    for (const auto& pending : armed) {
      if (!pending->cancelled) {
        Fire(*pending);
        return true;
      }
    }
    return false;
  }

  // Moves the time on by `seconds`, running each timer that falls due on the way, earliest first (in
  // start order at equal times), after moving the time to its due moment; `onAdvance` hears each move.
  void Advance(double seconds) {
    const double end = now + seconds;
    for (;;) {
      std::shared_ptr<Pending> next;
      for (const auto& pending : armed) {
        if (!pending->cancelled && pending->due <= end && (!next || pending->due < next->due)) next = pending;
      }
      if (!next) break;
      MoveTo(std::max(next->due, now));
      Fire(*next);
    }
    MoveTo(end);
  }

  double now = 0;
  std::vector<double> fired;
  std::function<void(double seconds)> onAdvance;

 private:
  class Handle final : public DelayedRun {
   public:
    explicit Handle(std::shared_ptr<Pending> pending) : pending_(std::move(pending)) {}
    ~Handle() override { pending_->cancelled = true; }

   private:
    std::shared_ptr<Pending> pending_;
  };

  void Fire(Pending& pending) {
    pending.cancelled = true;
    fired.push_back(pending.seconds);
    pending.action();
  }
  void MoveTo(double moment) {
    if (moment > now && onAdvance) onAdvance(moment - now);
    now = std::max(now, moment);
  }

  std::vector<std::shared_ptr<Pending>> armed;
};

}  // namespace Qalvi::QADE::testing
