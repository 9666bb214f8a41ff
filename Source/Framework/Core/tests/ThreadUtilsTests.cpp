/*
 * Starts a thread once with a name and once with an empty one, and checks that the running thread
 * and its handle both report it.
 */
#include <gtest/gtest.h>

#include <string>

#include "Base/Tasks/Thread.h"
#include "Source/Framework/Core/Threading/ThreadUtils.h"

namespace TovelGames::Framework::Core {
namespace {

TEST(ThreadUtils, RunOnThreadStartsANamedThreadOrAnUnnamedOneForAnEmptyName) {
  for (const std::string name : {"Analytics Buffer Optimized", ""}) {
    SCOPED_TRACE(name);
    std::string seen = "unset";
    const auto thread = ThreadUtils::RunOnThread([&] { seen = sys::Thread::CurrentName(); }, name);
    // Joining first makes the thread's write to seen complete before it is read.
    thread->Join();
    EXPECT_EQ(seen, name);
    EXPECT_EQ(thread->Name(), name);
  }
}

}  // namespace
}  // namespace TovelGames::Framework::Core
