#pragma once

#include <memory>

#include "Base/Tasks/SynchronizationContext.h"

namespace Qalvi::Core::Threading {

// The base context, whose posts run on the thread pool: continuations given it start on a pool thread.
inline const std::shared_ptr<sys::SynchronizationContext>& PoolContext() {
  static const auto context = std::make_shared<sys::SynchronizationContext>();
  return context;
}

}  // namespace Qalvi::Core::Threading
