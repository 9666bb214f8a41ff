#include "Source/Framework/Core/Threading/ThreadUtils.h"

#include <utility>

namespace TovelGames::Framework::Core {

std::unique_ptr<sys::Thread> ThreadUtils::RunOnThread(std::function<void()> action, std::string name) {
  auto thread = std::make_unique<sys::Thread>(std::move(action), std::move(name));
  thread->Start();
  return thread;
}

}  // namespace TovelGames::Framework::Core
