#pragma once
// Crash tests of stores: a child process writes in a loop and is killed with SIGKILL at a random point
// while writes are under way; the test then checks what the store holds.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace stavo::testing {

// Calls `writeForever` in a forked child. The child calls `wrote()` after each completed write; after
// the first one, and `delay` later, the parent kills it. Fails when the child never wrote or ended by
// itself (a write that throws ends it).
::testing::AssertionResult KillWriterMidway(const std::function<void(const std::function<void()>& wrote)>& writeForever,
                                            std::chrono::microseconds delay);

}  // namespace stavo::testing
