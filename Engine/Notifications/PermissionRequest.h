#pragma once
// A request for the permission to post notifications. A routine that yields it waits, frame by frame,
// until the player has answered.

#include <atomic>
#include <cstdint>

#include "Engine/Routines/Waits.h"

namespace stavo {

enum class PermissionStatus : std::int32_t { RequestPending = 0, Granted = 1, Denied = 2 };

class PermissionRequest final : public CustomWait {
 public:
  explicit PermissionRequest(PermissionStatus status) : status_(status) {}

  PermissionStatus Status() const { return status_; }
  bool KeepWaiting() override { return status_ == PermissionStatus::RequestPending; }
  void Answer(PermissionStatus status) { status_ = status; }

 private:
  std::atomic<PermissionStatus> status_;
};

}  // namespace stavo
