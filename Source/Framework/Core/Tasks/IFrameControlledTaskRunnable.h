#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Base/Event.h"
#include "Source/Framework/Core/Tasks/FrameControlledTaskExecutionState.h"
#include "Source/Framework/Core/Tasks/FrameControlledTaskOptions.h"

namespace TovelGames::Framework::Core {

class FrameControlledTaskExecutionContext;

struct FrameControlledTaskCompleteEventArgs {
  FrameControlledTaskExecutionState Result;
};

// A task given as an object, stepped by a FrameControlledTaskManager.
class IFrameControlledTaskRunnable {
 public:
  // Handlers get the manager's entry of the task as sender.
  using CompleteHandler =
      std::function<void(const FrameControlledTaskExecutionContext& sender, const FrameControlledTaskCompleteEventArgs&)>;

  virtual ~IFrameControlledTaskRunnable() = default;

  // Any thread.
  virtual sys::SubscriptionId AddOnComplete(CompleteHandler handler) = 0;
  virtual bool RemoveOnComplete(sys::SubscriptionId id) = 0;
  virtual std::string Subject() const = 0;
  virtual bool IsCancelled() const = 0;
  virtual FrameControlledTaskOptions Options() const = 0;
  virtual FrameControlledTaskExecutionState Run() = 0;
  virtual void Cancel() = 0;
  virtual void Reset() = 0;
  // None (or an empty list) means the manager's list.
  virtual std::optional<std::vector<std::int64_t>> GetIteratorThresholdList() const = 0;
};

}  // namespace TovelGames::Framework::Core
