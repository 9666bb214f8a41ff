#pragma once
// A seam for tests of what a type does when memory runs out: this test program replaces the global
// allocation function, which can fail the calling thread's first allocation in a given action.

#include <new>

#include "Base/Sanitizers.h"

namespace sys::testing {

// ThreadSanitizer's runtime defines the allocation functions itself, and the linker takes no second
// definition: under it no allocation fails.
inline constexpr bool kAllocationsCanFail = !kThreadSanitizer;

void FailNextAllocation(bool fail);

// Runs `action` with the calling thread's first allocation in it failing; whether std::bad_alloc came
// out of it. The allocations after the failed one, and those of an action that made none, succeed.
template <class Action>
bool RunsOutOfMemory(Action&& action) {
  FailNextAllocation(true);
  try {
    action();
  } catch (const std::bad_alloc&) {
    FailNextAllocation(false);
    return true;
  }
  FailNextAllocation(false);
  return false;
}

}  // namespace sys::testing
