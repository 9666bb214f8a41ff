#pragma once
// Waits for the ad engine's start and continues once with its outcome.

#include "Base/Tasks/Task.h"

namespace TovelGames::Framework::Services::Advertising::GuardZone {

class IGuardInitialization {
 public:
  virtual ~IGuardInitialization() = default;
  // The service's state, read live.
  virtual bool IsInitialized() const = 0;
  // Completes once, with true or with the engine's start outcome.
  virtual sys::Task<bool> InitializationTask() const = 0;
};

}  // namespace TovelGames::Framework::Services::Advertising::GuardZone
