#pragma once
// Bridges engine routines and tasks. RunStavoCoroutine steps a StavoCoroutine on the hidden runner
// object and returns a task that ends when it ends: ran to completion (true underneath), faulted with
// the error a step raised, or canceled by the token. ToStavoCoroutine gives an engine routine that waits
// for a task, at most `timeout`. At most 256 such routines are registered at once; more are refused
// with a logged failed precondition.
//
// Routines run on the main thread; registration and cancellation may come from any thread. A routine
// that the engine stops before it ended (the runner object destroyed, Cleanup) leaves its result
// canceled, never pending.
//
// Its static "Cleanup" is registered with the process's type registry under
// "Qalvi.Core.Tasks.StavoTaskUtil".

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>

#include "Base/DateTime.h"
#include "Base/Tasks/Task.h"
#include "Sdk/Core/Tasks/Stavo/IStavoTaskRunner.h"
#include "Sdk/Core/Tasks/Stavo/StavoCoroutine.h"

namespace Qalvi::Core::Tasks {

class StavoTaskUtil {
 public:
  static constexpr std::int32_t MaxStavoCoroutines = 256;
  static constexpr std::string_view kTypeName = "Qalvi.Core.Tasks.StavoTaskUtil";

  // Main thread.
  static sys::Task<> RunStavoCoroutine(StavoCoroutine coroutine, sys::CancellationToken cancellationToken = {});
  // Main thread. An empty handle when the routine was refused.
  static stavo::RoutineHandle ToStavoCoroutine(sys::Task<> task, std::optional<sys::TimeSpan> timeout = std::nullopt);

  static IStavoTaskRunner& Runner();
  // Advances every registered routine by one step, ignoring what they yield.
  static void PumpStavoCoroutines();
  // Destroys the runner object and forgets every registration.
  static void Cleanup();

  // A registered routine: one step at a time, until MoveNext answers none.
  class Registered {
   public:
    virtual ~Registered() = default;
    virtual std::optional<stavo::RoutineWait> MoveNext() = 0;
    // The engine stopped the routine before it ended.
    virtual void Abandon() {}
  };

 private:
  static bool AddStavoCoroutine(const std::shared_ptr<Registered>& coroutine);
  static void RemoveStavoCoroutine(const std::shared_ptr<Registered>& coroutine);
  static stavo::RoutineHandle Start(const std::shared_ptr<Registered>& coroutine);
  static stavo::Routine Drive(std::shared_ptr<Registered> coroutine);

  friend class WrappedStavoCoroutine;
  friend class TaskWaitingCoroutine;

  static std::mutex StavoCoroutinesLock;
  static std::set<std::shared_ptr<Registered>> StavoCoroutines;
};

}  // namespace Qalvi::Core::Tasks
