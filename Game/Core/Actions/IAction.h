#pragma once
// A board action (merge, explosion, piece replacement): a frame routine run one at a time from the
// board's queue, smaller priorities first.

#include <cstdint>
#include <functional>

#include "Base/Object.h"
#include "Engine/Routines/Routine.h"

namespace Plovix::Game {

class IAction {
 public:
  using Callback = std::function<void()>;

  virtual ~IAction() = default;

  virtual std::int32_t priority() const = 0;
  // The result once the action has run (for a merge, the cell holding the survivor); none before.
  virtual sys::Object returnValue() const = 0;
  // Invoked by the action when it ends.
  virtual const Callback& callback() const = 0;
  virtual void SetCallback(Callback callback) = 0;
  // Runs over as many frames as the action's animations take, on the host that starts it.
  virtual stavo::Routine Execute() = 0;
};

}  // namespace Plovix::Game
