#pragma once
// The two services the advertising service depends on, in the simplest form that lets it boot in the
// service container: a player id that is always known, and a compliance service that has resolved
// everything, holds no regime adapters and counts the privacy settings it was asked to show.

#include <optional>
#include <string>
#include <utility>

#include "Base/Tasks/Task.h"
#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Services/Compliance/IComplianceService.h"
#include "Source/Framework/Services/QId/IQidService.h"

namespace TovelGames::Framework::Services::Advertising::Testing {

class FixedQidService final : public Core::AbstractService, public QId::IQidService {
 public:
  explicit FixedQidService(std::string qid = "test-qid") : _qid(std::move(qid)) {}

  void Get(SuccessCallback successCallback, ErrorCallback) override {
    if (successCallback) successCallback(_qid);
  }
  sys::Task<std::optional<std::string>> GetAsync() override {
    return sys::Task<>::FromResult(std::optional<std::string>(_qid));
  }

 private:
  std::string _qid;
};

class ResolvedComplianceService final : public Core::AbstractService, public Compliance::IComplianceService {
 public:
  ComplianceEvent& OnAllResolved() override { return _allResolved; }
  ComplianceEvent& OnAgeGateVerified() override { return _ageGateVerified; }
  bool IsAllResolved() const override { return true; }
  bool IsAgeGateVerified() const override { return true; }
  void ShowPrivacySettingsDialog(Action onDismiss) override {
    ++privacySettingsShown;
    if (onDismiss) onDismiss();
  }
  bool CanShowNoticePopup(const ViewController&) override { return false; }
  void ShowPolicyChangeNoticePopup(ViewController) override {}
  void ShowSunsetPhase1NoticePopup(ViewController) override {}
  void ShowSunsetPhase2NoticePopup(ViewController) override {}
  bool WhenAllResolved(Action onComplete) override { return RunNow(onComplete); }
  bool WhenAgeGateVerified(Action onComplete) override { return RunNow(onComplete); }
  bool TryGetAdapter(const std::type_info&, std::shared_ptr<Compliance::IComplianceAdapter>& adapter) const override {
    adapter.reset();
    return false;
  }
  std::shared_ptr<Compliance::IComplianceAdapter> GetAdapter(const std::type_info&) const override { return nullptr; }
  bool HasAdapter(const std::type_info&) const override { return false; }

  // How often the privacy settings were asked for.
  int privacySettingsShown = 0;

 private:
  static bool RunNow(const Action& action) {
    if (action) action();
    return true;
  }

  ComplianceEvent _allResolved;
  ComplianceEvent _ageGateVerified;
};

}  // namespace TovelGames::Framework::Services::Advertising::Testing
