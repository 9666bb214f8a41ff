#pragma once
// The notice shown once phase 2 of the retirement has begun. The sunset state also makes a throw-away
// one to read the phase-2 start date.

#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationKeys.h"
#include "Source/Framework/Services/Compliance/Notices/SunsetNoticePhaseViewController.h"

namespace TovelGames::Framework::Services::Compliance {

class SunsetNoticePhase2ViewController final : public SunsetNoticePhaseViewController,
                                               public virtual ISunsetNoticePhase2ViewController {
 public:
  SunsetNoticePhase2ViewController()
      : SunsetNoticePhaseViewController({2, LocalizationKeys::Sunset_Phase2_Header, LocalizationKeys::Sunset_Phase2_Body,
                                         LocalizationKeys::Sunset_Phase2_LinkText}) {}
};

}  // namespace TovelGames::Framework::Services::Compliance
