#pragma once
// The task-based file buffers. Send, Persist and KickQueue only queue tasks; a task thread applies
// them to the in-memory queue and the file; a per-frame routine on the scene adapter uploads the head,
// one upload at a time, when the task thread asks for it. While an upload is in flight new tasks wait
// behind its answer, whose head removal and write are served first. The variants differ in how the
// task thread idles, its name, and a one-time clean-up at load.

#include <memory>
#include <string>

#include "Source/Framework/Services/Analytics/SDK/AbstractBuffer.h"
#include "Source/Framework/Services/Analytics/SDK/Buffers/LegacyBufferParts.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

struct TaskQueueBufferBehaviour {
  // Sleeps on a reset event while nothing is pending and this long between tasks; without it the
  // thread only yields a millisecond between tasks.
  bool WaitsOnResetEvent = true;
  // Drops the events of the asset-bundle fault of app versions 8.2.0 to 8.3.2 once per install.
  bool AppliesAssetBundleCleanup = false;
  std::string ThreadName;
};

class TaskQueueBuffer : public AbstractBuffer {
 public:
  ~TaskQueueBuffer() override;

  void Send(const Event& ev) override;
  void Persist() override;
  void KickQueue() override;
  // Stops the task thread and the routine, applies the queued adds and head removals without
  // uploading, and writes the file. Main thread.
  void DestroyBuffer() override;
  bool HasPendingEvents() override;

 protected:
  TaskQueueBuffer(LegacyBufferParts parts, TaskQueueBufferBehaviour behaviour);

 private:
  struct State;
  // Shared with the task thread, the routine and the upload callbacks; they stop (or do nothing) once
  // the buffer is gone.
  std::shared_ptr<State> state_;
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK
