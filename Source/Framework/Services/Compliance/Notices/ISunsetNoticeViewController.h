#pragma once
// The notice of the game's retirement, with a learn-more link; the phase markers tell the two phases
// apart.

#include <string>

#include "Base/DateTime.h"
#include "Base/Event.h"
#include "Source/Framework/Services/Compliance/Notices/INoticeViewController.h"

namespace TovelGames::Framework::Services::Compliance {

class ISunsetNoticeViewController : public virtual INoticeViewController {
 public:
  // Sender: the controller.
  using LearnMoreLinkEvent = sys::Event<ISunsetNoticeViewController&>;

  virtual LearnMoreLinkEvent& OnLearnMoreLinkRequested() = 0;
  // TVException with the settings' message when the link is not configured.
  virtual std::string GetLearnMoreLink() = 0;
  virtual sys::DateTime GetPhase2StartDate() = 0;
};

class ISunsetNoticePhase1ViewController : public virtual ISunsetNoticeViewController {};
class ISunsetNoticePhase2ViewController : public virtual ISunsetNoticeViewController {};

}  // namespace TovelGames::Framework::Services::Compliance
