#pragma once
// Runs the frame routines of one engine: first steps inside the start call, later steps in the frame
// loop's routine phase (in start order) or at the end-of-frame point, and a waiting routine right after
// the last step of the routine it waits for. An exception thrown by a step ends that routine only and
// goes to the console. Idle routines cost a check per frame and no allocation.

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Routines/Routine.h"
#include "Engine/Routines/RoutineHandle.h"

namespace stavo {

class TimeKeeper;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const TimeKeeper& time);
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Runs the routine's first step now and returns its handle. `host` identifies the owner for Stop and
  // StopAll; the scheduler never dereferences it.
  RoutineHandle Start(const Component* host, Routine routine);
  // Ends the routine without further steps when `host` started it and it still runs.
  void Stop(const RoutineHandle& routine, const Component* host);
  void StopAll(const Component* host);
  void StopEverything();

  // Frame loop phases.
  void RunRoutinePhase();
  void RunEndOfFramePhase();

  std::size_t RunningCount() const;

 private:
  enum class Outcome { Finished, Failed, Stopped };
  void Resume(const std::shared_ptr<RoutineState>& state);
  void End(RoutineState& state, Outcome outcome);
  void StopState(RoutineState& state);
  void BeginWait(const std::shared_ptr<RoutineState>& state);
  bool IsDueInRoutinePhase(RoutineState& state);
  void RemoveEnded();

  const TimeKeeper& time_;
  std::vector<std::shared_ptr<RoutineState>> routines_;  // in start order
  std::uint64_t stepStamp_ = 0;
};

}  // namespace stavo
