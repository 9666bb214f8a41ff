/*
 * Supplies the phase number and text keys of phase 1 to the shared sunset controller, which does
 * the queuing, closing and text lookup.
 */
#pragma once
// The notice shown while the retirement's phase 1 lasts.

#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationKeys.h"
#include "Source/Framework/Services/Compliance/Notices/SunsetNoticePhaseViewController.h"

namespace TovelGames::Framework::Services::Compliance {

class SunsetNoticePhase1ViewController final : public SunsetNoticePhaseViewController,
                                               public virtual ISunsetNoticePhase1ViewController {
 public:
  // The order follows Phase's fields: number, header, body, link. The three keys share one type,
  // so swapped ones would still compile.
  SunsetNoticePhase1ViewController()
      : SunsetNoticePhaseViewController({1, LocalizationKeys::Sunset_Phase1_Header, LocalizationKeys::Sunset_Phase1_Body,
                                         LocalizationKeys::Sunset_Phase1_LinkText}) {}
};

}  // namespace TovelGames::Framework::Services::Compliance
