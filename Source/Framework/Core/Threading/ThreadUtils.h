#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Base/Tasks/Thread.h"

namespace TovelGames::Framework::Core {

class ThreadUtils {
 public:
  // Starts a new thread at normal priority running `action`, named `name` unless it is empty, and
  // returns it. Nothing here joins or stops it; dropping the handle leaves it running.
  static std::unique_ptr<sys::Thread> RunOnThread(std::function<void()> action, std::string name = {});
};

}  // namespace TovelGames::Framework::Core
