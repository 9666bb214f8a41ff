#pragma once
// Identifies a started routine. Copies refer to the same routine; an empty handle refers to none.

#include <memory>

namespace stavo {

struct RoutineState;

class RoutineHandle {
 public:
  RoutineHandle() = default;

  // Still has steps to run (not finished, stopped or failed).
  bool IsRunning() const;

  friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
    return !a.state_.owner_before(b.state_) && !b.state_.owner_before(a.state_);
  }

 private:
  friend class RoutineScheduler;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

  std::weak_ptr<RoutineState> state_;
};

}  // namespace stavo
