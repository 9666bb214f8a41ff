#include "Engine/Rendering/RenderThreads.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "Base/Tasks/CallerProcessors.h"

namespace stavo {
namespace {

// Deep enough for the raster's loops and a picture's decoder, which keep their buffers on the heap.
constexpr std::size_t kStackBytes = std::size_t{256} << 10;

std::size_t UsableProcessors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  return static_cast<std::size_t>(std::max(1, CPU_COUNT(&set)));
}

}  // namespace

RenderThreads::~RenderThreads() {
  if (threads_.empty() || getpid() != owner_) return;
  Finish();
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (const pthread_t thread : threads_) pthread_join(thread, nullptr);
}

std::size_t RenderThreads::Width() {
  StartThreadsOnce();
  return getpid() == owner_ ? threads_.size() + 1 : 1;
}

void RenderThreads::StartThreadsOnce() {
  if (startTried_) return;
  startTried_ = true;
  owner_ = getpid();
  const std::size_t wanted = std::min(kMaxThreads, UsableProcessors() - 1);
  pthread_attr_t attributes;
  if (wanted == 0 || pthread_attr_init(&attributes) != 0) return;
  pthread_attr_setstacksize(&attributes, kStackBytes);
  // Each starts on another processor than the main thread's, which it would otherwise often take over
  // for a whole time slice as it first runs, and then takes the main thread's whole set (Work).
  if (const std::optional<sys::CallerProcessors> processors = sys::ProcessorsOfCaller()) {
    allowed_ = processors->allowed;
    if (processors->beside) pthread_attr_setaffinity_np(&attributes, sizeof *processors->beside, &*processors->beside);
  }
  for (std::size_t i = 0; i < wanted; ++i) {
    pthread_t thread;
    const auto body = [](void* self) -> void* {
      auto& threads = *static_cast<RenderThreads*>(self);
      if (CPU_COUNT(&threads.allowed_) > 0) sched_setaffinity(0, sizeof threads.allowed_, &threads.allowed_);
      threads.Work();
      return nullptr;
    };
    // Fewer threads than wanted only share the drawings less.
    if (pthread_create(&thread, &attributes, body, this) != 0) break;
    // Named here rather than by the thread itself, so that it has its name once Width returns.
    pthread_setname_np(thread, kThreadName);
    threads_.push_back(thread);
  }
  pthread_attr_destroy(&attributes);
}

void RenderThreads::Start(std::function<void()> task) {
  if (Width() == 1) {
    task();
    return;
  }
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(task));
    ++unfinished_;
  }
  wake_.notify_one();
}

void RenderThreads::Finish() {
  // Without threads every task ran when it was handed over.
  if (Width() == 1) return;
  std::unique_lock lock(mutex_);
  RunQueued(lock);
  finished_.wait(lock, [this] { return unfinished_ == 0; });
}

void RenderThreads::Run(std::size_t count, const std::function<void(std::size_t)>& task) {
  if (count <= 1 || Width() == 1) {
    for (std::size_t index = 0; index < count; ++index) task(index);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    for (std::size_t index = 0; index < count; ++index) queue_.emplace_back([&task, index] { task(index); });
    unfinished_ += count;
  }
  wake_.notify_all();
  Finish();
}

void RenderThreads::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    RunQueued(lock);
  }
}

void RenderThreads::RunQueued(std::unique_lock<std::mutex>& lock) {
  while (!queue_.empty()) {
    const std::function<void()> task = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    task();
    lock.lock();
    if (--unfinished_ == 0) finished_.notify_all();
  }
}

}  // namespace stavo
