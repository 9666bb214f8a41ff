#include "Source/Framework/Services/Compliance/Notices/SunsetNoticeViewControllerAbstract.h"

namespace TovelGames::Framework::Services::Compliance {

sys::DateTime SunsetNoticeViewControllerAbstract::GetPhase2StartDate() {
  if (!phase2StartDateCache_) {
    phase2StartDateCache_ = GetContext<sys::DateTime>(ComplianceServiceConsts::Context::KeySunsetNoticePhase2StartDate);
  }
  return *phase2StartDateCache_;
}

}  // namespace TovelGames::Framework::Services::Compliance
