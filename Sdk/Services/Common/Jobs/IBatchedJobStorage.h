#pragma once
// Keeps the jobs a batching client accepted but has not delivered, so that they survive a restart.
// Calling order: construct, subscribe, Init (once), then Store, BeginBatch and EndBatch, then Dispose.
// Store accepts a job into the batch being written; BeginBatch closes that batch and answers its id
// (the batch about to be sent) while writing goes on in the next; EndBatch deletes a confirmed batch.
// Init hands every job still stored back through OnJobLoaded.
//
// A job equal to the value-initialised TJob (a null pointer) is never stored.

#include <cstdint>

#include "Sdk/Core/Events/SafeEvent.h"
#include "Sdk/Core/Util/IDisposable.h"
#include "Sdk/Services/Common/Jobs/JobEventArgs.h"

namespace Qalvi::Qdk::Services::Common {

template <class TJob>
class IBatchedJobStorage : public Core::Util::IDisposable {
 public:
  using JobLoadedEvent = Core::Util::SafeEvent<IBatchedJobStorage*, const JobEventArgs<TJob>&>;
  using InsufficientJobStorageEvent =
      Core::Util::SafeEvent<IBatchedJobStorage*, const InsufficientJobStorageEventArgs<TJob>&>;

  virtual JobLoadedEvent& OnJobLoaded() = 0;
  virtual InsufficientJobStorageEvent& OnInsufficientJobStorage() = 0;
  virtual bool IsDisposed() const = 0;
  virtual void Init() = 0;
  virtual void Store(const TJob& job) = 0;
  virtual std::int32_t BeginBatch() = 0;
  virtual void EndBatch(std::int32_t batchId) = 0;
};

}  // namespace Qalvi::Qdk::Services::Common
