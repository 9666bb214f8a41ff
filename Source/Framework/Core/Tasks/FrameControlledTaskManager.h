#pragma once
// Steps small tasks from a per-frame loop. Each step walks the tasks from the oldest to the newest and
// runs those that are due; a task's result decides when it runs next, through a list of thresholds
// counted in frames or, for time-based tasks, in seconds of frame time.
//
// A manager belongs to one thread: the global one to the main thread, where the platform broadcaster
// steps it every frame with the scaled frame time. Tasks may push and remove tasks while a step runs:
// a removed task does not run again, and a task pushed during a step is first considered in the next.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Core/Tasks/FrameControlledTaskDelegate.h"
#include "Source/Framework/Core/Tasks/FrameControlledTaskExecutionContext.h"
#include "Source/Framework/Core/Tasks/FrameControlledTaskOptions.h"
#include "Source/Framework/Core/Tasks/IFrameControlledTaskRunnable.h"

namespace TovelGames::Framework::Core {

class FrameControlledTaskManager {
 public:
  using ThresholdList = FrameControlledTaskExecutionContext::ThresholdList;

  // 30, 45, 75, 150, 450, 900, 3600.
  static const ThresholdList& DefaultThresholdList();

  FrameControlledTaskManager() = default;
  // The list for tasks that bring none of their own; an empty list means the default one.
  explicit FrameControlledTaskManager(ThresholdList iteratorThresholdList);
  FrameControlledTaskManager(const FrameControlledTaskManager&) = delete;
  FrameControlledTaskManager& operator=(const FrameControlledTaskManager&) = delete;

  // The main thread's manager, kept on the platform broadcaster and made there on first use. None off
  // the main thread before that first use, or without a running engine.
  static std::shared_ptr<FrameControlledTaskManager> GlobalInstance();
  // Load-time hook.
  static void EnsureGlobalInstanceCreatedOnMainThread();

  // `methodName` names the calling method in the task's name: "<subject> [<methodName>]".
  void Push(std::string_view subject, FrameControlledTaskDelegate frameControlledTask,
            FrameControlledTaskOptions options, std::string_view methodName);
  // The same runnable pushed twice is two entries.
  void Push(std::shared_ptr<IFrameControlledTaskRunnable> runnable, std::string_view methodName);

  // Remove the newest entry of that runnable (the same object) or delegate (a copy of the pushed one).
  void Remove(const std::shared_ptr<IFrameControlledTaskRunnable>& runnable);
  void Remove(const FrameControlledTaskDelegate& task);
  bool IsRunning(const std::shared_ptr<IFrameControlledTaskRunnable>& runnable) const;
  bool IsRunning(const FrameControlledTaskDelegate& task) const;
  void Clear();

  std::int32_t Count() const { return static_cast<std::int32_t>(entries_.size() - removedCount_); }
  bool IsEmpty() const { return Count() == 0; }

  // One step of `deltaTime` seconds. An entry that is not due costs no allocation.
  void Update(float deltaTime);

  template <class... Args>
  void LogAdhocDebug(std::string_view message, Args&&... args) const {
    logger().Debug(message, std::forward<Args>(args)...);
  }

 private:
  // Entries run oldest first. An entry removed during a step is only marked, so that the step's
  // indices stay valid; the step drops the marked ones at its end.
  struct Entry {
    std::unique_ptr<FrameControlledTaskExecutionContext> context;
    bool removed = false;
  };

  static Logging::Logger& logger();
  static std::string TaskName(std::string_view subject, std::string_view methodName);
  // The manager's own list, else the default one.
  const ThresholdList& ManagerThresholds() const;
  void Insert(std::unique_ptr<FrameControlledTaskExecutionContext> context);

  template <class Matches>
  std::optional<std::size_t> FindNewest(Matches&& matches) const;
  void RemoveAt(std::size_t index);
  void Execute(std::size_t index);
  void HandleError(std::size_t index, const std::exception_ptr& exception);
  void DropRemoved();

  ThresholdList iteratorThresholdList_;
  std::vector<Entry> entries_;
  std::size_t removedCount_ = 0;
  int stepDepth_ = 0;
};

}  // namespace TovelGames::Framework::Core
