#pragma once
// The notice shown once phase 2 of the retirement has begun. The sunset state also makes a throw-away
// one to read the phase-2 start date.

#include "Source/Framework/Services/Compliance/Notices/SunsetNoticeViewControllerAbstract.h"

namespace TovelGames::Framework::Services::Compliance {

class SunsetNoticePhase2ViewController final : public SunsetNoticeViewControllerAbstract {};

}  // namespace TovelGames::Framework::Services::Compliance
