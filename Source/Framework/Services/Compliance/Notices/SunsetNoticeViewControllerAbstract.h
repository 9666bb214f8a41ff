#pragma once
// What both sunset notices share: the settings they read from the "ComplianceService" context, each
// read once and kept for the controller's life, and the learn-more link event.

#include <optional>
#include <string>

#include "Base/DateTime.h"
#include "Source/Framework/Services/Compliance/Notices/ISunsetNoticeViewController.h"
#include "Source/Framework/Services/Compliance/Notices/NoticeViewControllerAbstract.h"
#include "Source/Framework/Services/Compliance/Notices/SunsetDialogLocalizationKeys.h"

namespace TovelGames::Framework::Services::Compliance {

class SunsetNoticeViewControllerAbstract : public NoticeViewControllerAbstract,
                                           public virtual ISunsetNoticeViewController {
 public:
  LearnMoreLinkEvent& OnLearnMoreLinkRequested() final { return onLearnMoreLinkRequested_; }
  // "SunsetLearnMoreLink". Throws TVException with the context's message when the key is missing or not
  // a text; a failed read is not kept, so the next call tries again.
  std::string GetLearnMoreLink() override;
  // The configured start of phase 2, taken as UTC; fails and retries as GetLearnMoreLink does.
  sys::DateTime GetPhase2StartDate() override;
  virtual std::optional<std::string> GetLocalization(SunsetDialogLocalizationKeys key) = 0;
  // None, silently, for a key of another enumeration.
  std::optional<std::string> GetLocalization(const NoticeTextKey& key) final;
  using INoticeViewController::GetLocalization;

 protected:
  SunsetNoticeViewControllerAbstract() = default;

  // The learn-more button was tapped.
  virtual void OnLearnModeLink();

 private:
  LearnMoreLinkEvent onLearnMoreLinkRequested_;
  std::optional<sys::DateTime> phase2StartDateCache_;
  std::optional<std::string> learnMoreLinkCache_;
};

}  // namespace TovelGames::Framework::Services::Compliance
