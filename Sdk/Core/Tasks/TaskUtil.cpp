#include "Sdk/Core/Tasks/TaskUtil.h"

#include "Sdk/Core/Preconditions/Preconditions.h"
#include "Sdk/Core/Reflection/ReflectionHelper.h"
#include "Sdk/Core/Threading/ImmediateThreadDispatcher.h"

namespace Qalvi::Core::Tasks {

std::mutex TaskUtil::threadDispatcherLock;
TaskUtil::ThreadDispatcherFactory TaskUtil::cachedThreadDispatcherFunc;
std::mutex TaskUtil::exclusiveTasksLock;
std::map<std::string, std::shared_ptr<TaskUtil::ExclusiveQueue>> TaskUtil::ExclusiveTasks;

void TaskUtil::SetThreadDispatcherFactory(ThreadDispatcherFactory factory) {
  std::lock_guard lock(threadDispatcherLock);
  cachedThreadDispatcherFunc = std::move(factory);
}

std::shared_ptr<Threading::ThreadDispatcherBase> TaskUtil::DefaultThreadDispatcher() {
  std::shared_ptr<ThreadDispatcherBase> dispatcher;
  if (Util::ReflectionHelper::TryResolve(std::string(kStavoThreadDispatcherTypeName), dispatcher)) return dispatcher;
  return std::make_shared<Threading::ImmediateThreadDispatcher>();
}

std::shared_ptr<Threading::ThreadDispatcherBase> TaskUtil::ChooseDispatcher() {
  std::lock_guard lock(threadDispatcherLock);
  if (cachedThreadDispatcherFunc) {
    if (auto dispatcher = cachedThreadDispatcherFunc()) return dispatcher;
  }
  return DefaultThreadDispatcher();
}

sys::Task<> TaskUtil::Delay(sys::TimeSpan delay, std::shared_ptr<ThreadDispatcherBase> threadDispatcher) {
  return Delay(delay, sys::CancellationToken::None(), std::move(threadDispatcher));
}

sys::Task<> TaskUtil::Delay(sys::TimeSpan delay, sys::CancellationToken cancellationToken,
                            std::shared_ptr<ThreadDispatcherBase> threadDispatcher) {
  const sys::Task<> timer = sys::Task<>::Delay(delay, std::move(cancellationToken));
  if (!threadDispatcher) threadDispatcher = ChooseDispatcher();
  sys::TaskCompletionSource<> result;
  timer.ContinueWith([dispatcher = std::move(threadDispatcher), result](const sys::Task<>& ended) {
    // The copying action holds neither the dispatcher nor anything that holds it.
    auto copy = [result, ended] { detail::Marshal(result, ended, true); };
    if (dispatcher->IsDisposed()) {
      copy();
    } else {
      dispatcher->Invoke(std::move(copy));
    }
  });
  return result.GetTask();
}

std::exception_ptr TaskUtil::Enqueue(const std::string& name, Request request) {
  std::shared_ptr<ExclusiveQueue> queue;
  Request start;
  {
    std::lock_guard lock(exclusiveTasksLock);
    auto held = ExclusiveTasks.find(name);
    if (held == ExclusiveTasks.end()) {
      const auto n = static_cast<std::int32_t>(ExclusiveTasks.size());
      if (!ErrorHandling::Preconditions::False(n > MaxExclusiveTasks - 1, "Too many exclusive tasks are created {0}", n)) {
        return std::make_exception_ptr(
            sys::InvalidOperationException("Too many exclusive tasks are created " + std::to_string(n)));
      }
      held = ExclusiveTasks.emplace(name, std::make_shared<ExclusiveQueue>()).first;
    }
    queue = held->second;
    queue->requests.push_back(std::move(request));
    if (queue->requests.size() == 1) start = queue->requests.front();
  }
  if (start) Start(name, queue, start);
  return nullptr;
}

void TaskUtil::Start(const std::string& name, const std::shared_ptr<ExclusiveQueue>& queue, const Request& request) {
  request([name, queue] { ExclusiveEnded(name, queue); });
}

void TaskUtil::ExclusiveEnded(const std::string& name, const std::shared_ptr<ExclusiveQueue>& queue) {
  Request next;
  {
    std::lock_guard lock(exclusiveTasksLock);
    const auto held = ExclusiveTasks.find(name);
    if (held == ExclusiveTasks.end() || held->second != queue) return;
    queue->requests.pop_front();
    if (queue->requests.empty()) {
      ExclusiveTasks.erase(held);
      return;
    }
    next = queue->requests.front();
  }
  Start(name, queue, next);
}

void TaskUtil::Cleanup() {
  std::function<void()> stavoCleanup;
  if (Util::ReflectionHelper::TryResolveStaticMethod(std::string(kStavoTaskUtilTypeName), "Cleanup", stavoCleanup)) {
    stavoCleanup();
  }
  {
    std::lock_guard lock(exclusiveTasksLock);
    ExclusiveTasks.clear();
  }
  std::lock_guard lock(threadDispatcherLock);
  cachedThreadDispatcherFunc = nullptr;
}

}  // namespace Qalvi::Core::Tasks
