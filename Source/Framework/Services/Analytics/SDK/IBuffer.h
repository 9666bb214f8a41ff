#pragma once
// What every event buffer of the SDK offers the facade.

#include "Source/Framework/Services/Analytics/SDK/Event.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

class IBuffer {
 public:
  virtual ~IBuffer() = default;

  // Accepts an event for upload; the buffer keeps its own copy.
  virtual void Send(const Event& ev) = 0;
  // Makes the queue durable.
  virtual void Persist() = 0;
  // Starts uploading what is queued (the facade calls it right after construction).
  virtual void KickQueue() = 0;
  // Final shutdown at termination.
  virtual void DestroyBuffer() = 0;
  // Whether anything is still to be done or uploaded.
  virtual bool HasPendingEvents() = 0;
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK
