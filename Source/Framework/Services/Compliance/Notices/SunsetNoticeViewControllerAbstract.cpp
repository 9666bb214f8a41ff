#include "Source/Framework/Services/Compliance/Notices/SunsetNoticeViewControllerAbstract.h"

#include "Source/Framework/Services/Compliance/Sunset/SunsetPhase2StartDate.h"

namespace TovelGames::Framework::Services::Compliance {

sys::DateTime SunsetNoticeViewControllerAbstract::GetPhase2StartDate() {
  if (!phase2StartDateCache_) {
    phase2StartDateCache_ = ReadSunsetPhase2StartDate();
  }
  return *phase2StartDateCache_;
}

}  // namespace TovelGames::Framework::Services::Compliance
