#pragma once
// A sunset notice of one phase: its texts, and its dialog queued through the dialog queue the notice
// adapter hands over. The two phases differ only in their text keys and log lines.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Source/Framework/Services/Compliance/Notices/IInternalNoticeViewAdapter.h"
#include "Source/Framework/Services/Compliance/Notices/SunsetNoticeViewControllerAbstract.h"

namespace TovelGames::Framework::Services::Compliance {

class SunsetNoticePhaseViewController : public SunsetNoticeViewControllerAbstract, public IInternalNoticeViewAdapter {
 public:
  void SetDialogManager(std::shared_ptr<IDialogManager> dialogManager) override { dialogManager_ = dialogManager; }
  void Show(IComplianceService* service) override;
  void Close(IComplianceService* service) override;
  // The header and link texts, and the body with the phase-2 start date as "dd MMMM yyyy" in the
  // invariant culture. None, with an error log, for a value outside the enumeration; none before
  // Initialize.
  std::optional<std::string> GetLocalization(SunsetDialogLocalizationKeys key) override;
  using SunsetNoticeViewControllerAbstract::GetLocalization;

 protected:
  struct Phase {
    int number;
    std::string_view headerKey;
    std::string_view bodyKey;
    std::string_view linkTextKey;
  };

  explicit SunsetNoticePhaseViewController(Phase phase) : phase_(phase) {}

 private:
  Phase phase_;
  std::weak_ptr<IDialogManager> dialogManager_;
};

}  // namespace TovelGames::Framework::Services::Compliance
