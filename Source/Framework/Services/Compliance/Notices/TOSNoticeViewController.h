#pragma once
// The game's notice that its terms of service change: shown once between 2024-01-10 00:00:00 and
// 2024-02-27 23:59:59 UTC, through the policy-change dialog. The main menu makes one at each entry and
// hands it to the compliance service's ShowPolicyChangeNoticePopup.

#include <memory>
#include <optional>
#include <string>

#include "Source/Framework/Services/Compliance/Notices/IInternalNoticeViewAdapter.h"
#include "Source/Framework/Services/Compliance/Notices/PolicyChangeNoticeViewControllerAbstract.h"

namespace TovelGames::Framework::Services::Compliance {

class TOSNoticeViewController final : public PolicyChangeNoticeViewControllerAbstract, public IInternalNoticeViewAdapter {
 public:
  TOSNoticeViewController() = default;

  void SetDialogManager(std::shared_ptr<IDialogManager> dialogManager) override { dialogManager_ = dialogManager; }
  void Show(IComplianceService* service) override;
  void Close(IComplianceService* service) override;
  std::optional<sys::DateTime> GetEffectivenessDateFrom() override;
  std::optional<sys::DateTime> GetEffectivenessDateTo() override;
  std::string GetPolicyUrl() override;
  std::string GetShownPersistencyKey() override { return "tos_change_shown"; }
  std::string GetShownTimestampPersistencyKey() override { return "tos_change_closed_date"; }
  std::optional<std::string> GetLocalization(PolicyChangeDialogLocalizationKeys key) override;
  using PolicyChangeNoticeViewControllerAbstract::GetLocalization;

 private:
  std::weak_ptr<IDialogManager> dialogManager_;
};

}  // namespace TovelGames::Framework::Services::Compliance
