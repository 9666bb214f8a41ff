#pragma once
// What both sunset notices share: the settings they read from the "ComplianceService" context, each
// read once and kept for the controller's life.

#include <optional>

#include "Base/DateTime.h"

namespace TovelGames::Framework::Services::Compliance {

class SunsetNoticeViewControllerAbstract {
 public:
  virtual ~SunsetNoticeViewControllerAbstract() = default;

  // The configured start of phase 2, taken as UTC. Throws TVException with the context's message when
  // the key is missing or not a date-time; a failed read is not kept, so the next call tries again.
  virtual sys::DateTime GetPhase2StartDate();

 private:
  std::optional<sys::DateTime> phase2StartDateCache_;
};

}  // namespace TovelGames::Framework::Services::Compliance
