/*
 * Answers every query as an idle queue would and ignores every command. Callbacks passed to the
 * enqueue calls are dropped without being run, so code that waits for an answer will not get one
 * from here. A test double derives from the class and overrides just the calls it wants to see.
 */
#pragma once
// A dialog queue that shows nothing and answers nothing, for doubles that record a few of its calls.

#include <string>
#include <vector>

#include "Source/Framework/Services/Compliance/Dialogs/IDialogManager.h"

namespace TovelGames::Framework::Services::Compliance::Testing {

// Holds no state, so one instance can serve several callers. A new pure virtual call in
// IDialogManager needs an empty override here as well, or the doubles derived from this class
// become abstract and no longer compile.
class NullDialogManager : public IDialogManager {
 public:
  // Stays null after an enqueue too, so a caller that looks for the dialog it has just queued
  // finds none.
  IDialogBase* Current() const override { return nullptr; }
  void Initialize() override {}
  void Destroy() override {}
  void Dismiss() override {}
  void ClearQueue() override {}
  void HoldQueue() override {}
  std::vector<std::string> GetQueuedDialogNames() const override { return {}; }
  void SetIsPrototype(bool) override {}

  // The callbacks are taken by value and destroyed with the call, which also releases whatever
  // they captured.
  void EnqueuePolicyChangeDialog(std::shared_ptr<IPolicyChangeNoticeViewController>, Callback, Callback, Callback) override {}
  void EnqueueSunsetDialog(std::shared_ptr<ISunsetNoticeViewController>, Callback, Callback, Callback) override {}
  void EnqueueCMPDialog(std::shared_ptr<ConsentManagement::ICMPService>, Callback) override {}
  void EnqueueCMPSettingsDialog(std::shared_ptr<ConsentManagement::ICMPService>, Callback, Callback) override {}
  void EnqueueCCPAConsentDialog(Adapter::ConsentStatus, ResultCallback<CCPAConsentDialogResult>) override {}
  void EnqueueCCPAConsentConfirmationDialog(Adapter::ConsentStatus, ResultCallback<CCPAConsentDialogResult>) override {}
  void EnqueueGDPRDialog(Adapter::ConsentStatus, ResultCallback<GDPRConsentDialogResult>, bool) override {}
  void EnqueueLoading() override {}
  void EnqueueErrorDialog(ErrorType, Callback) override {}
  void EnqueuePrivacySettingsDialog(bool, bool, Adapter::ConsentStatus, ResultCallback<PrivacySettingsDialogResult>,
                                    bool) override {}
  void EnqueueShowPersonalDataDialog(bool, ResultCallback<ShowPersonalDataDialogResult>, Callback) override {}
  void EnqueueShowPersonalDataConfirmationDialog(std::string, bool, ResultCallback<ShowPersonalDataDialogResult>,
                                                 Callback) override {}
  void EnqueueShowPersonalDataSuccessDialog(Callback) override {}
  void EnqueueDeletePersonalDataDialog(ResultCallback<Result>, Callback) override {}
  void EnqueueDeletePersonalDataConfirmationDialog(ResultCallback<Result>, Callback) override {}
  void EnqueueDeletePersonalDataSuccessDialog(Callback) override {}
  void EnqueueTOSDialog(bool, ResultCallback<Result>) override {}
  void EnqueueAgeSelectionDialog(ResultCallback<AgeSelectionDialogResult>, bool) override {}
  void EnqueueHardAgeGateDialog(std::string, std::optional<std::int64_t>, ResultCallback<HardAgeGateDialogResult>,
                                bool) override {}
};

}  // namespace TovelGames::Framework::Services::Compliance::Testing
