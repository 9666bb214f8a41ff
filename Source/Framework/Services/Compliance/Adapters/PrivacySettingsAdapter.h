#pragma once
// The privacy settings the player opens from the game: after a fresh look at the experiment
// configurations it shows the privacy menu and carries out the choice made there — the legal web
// pages, the CCPA and GDPR choices, deleting the player's data (then the device's data and the app
// end) and sending the player a copy of it. Nothing at start-up: it resolves with its initialisation.
// Main thread. Build it with std::make_shared: late answers find it through a weak handle.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "Source/Framework/Services/Compliance/Adapters/ICCPAAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/IGDPRAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/IPrivacySettingsAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/ITOSAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/IULMAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/InteractiveComplianceAdapterAbstract.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"

namespace TovelGames::Framework::Services::Compliance {
class PrivacySettingsDialogResult;
class ShowPersonalDataDialogResult;
class Result;
}  // namespace TovelGames::Framework::Services::Compliance

namespace TovelGames::Framework::Services::Compliance::Adapter {

class PrivacySettingsAdapter final : public InteractiveComplianceAdapterAbstract,
                                     public virtual IPrivacySettingsAdapter,
                                     public std::enable_shared_from_this<PrivacySettingsAdapter> {
 public:
  // deleteDataFromDevice wipes the game's own data; it may be empty.
  explicit PrivacySettingsAdapter(ComplianceServiceConsts::DeleteDataFromDevice deleteDataFromDevice);

  void ResolveInternalDependencies(const GetComplianceAdapterDelegate& getAdapterDelegate) override;
  void Initialize(Completion onComplete) override;
  bool ShouldInteractOnBoot() override { return false; }
  void EnqueueDialog(std::shared_ptr<IDialogManager> dialogManager, Action onDismiss) override;
  void EnqueueDeletePersonalDataDialog(std::shared_ptr<IDialogManager> dialogManager, Action onDismiss,
                                       Action onError) override;

 private:
  // A callback that reaches this adapter only while it lives; body takes the adapter first.
  template <class F>
  auto WhileAlive(F body) {
    return [weak = weak_from_this(), body = std::move(body)](auto&&... args) {
      if (const auto self = weak.lock()) body(*self, std::forward<decltype(args)>(args)...);
    };
  }

  // None, logged, when no queue of the right class was given.
  IDialogManager* Dialogs() const;
  void HandleUlmConfigData();
  void EnqueuePrivacySettingsDialog(bool priority);
  void EnqueuePrivacySettingsDialogFallback() { EnqueuePrivacySettingsDialog(true); }
  void EnqueuePrivacySettingsDialogFallbackWithGDPRSync();
  void HandleDialogResult(const PrivacySettingsDialogResult& result);
  void RunNextDismissAction();
  void OpenWebPage(std::string_view url);
  void Track(std::string_view type, std::string_view step);

  void EnqueueDeletePersonalDataFromSettings();
  void HandleDeleteFirstAnswer(const Result& result, const Action& onDismiss, const Action& onError);
  void HandleDeleteSecondAnswer(const Result& result, const Action& onDismiss, const Action& onError);
  void SendDeletePersonalData(const Action& onError);
  void CompleteDeletion();
  void DeleteAll();

  void EnqueueShowPersonalDataDialog(bool showEmailError);
  void EnqueueShowPersonalDataConfirmationDialog(std::string email);
  void HandleShowPersonalDataDialog(const ShowPersonalDataDialogResult& result);
  void SubmitEmail(std::string email);
  void SubmitCode(std::string email, std::string code);
  void EnterCodeWithoutAddress();
  void EnqueueDefaultError();

  std::shared_ptr<IULMAdapter> _ulmAdapter;
  std::shared_ptr<ITOSAdapter> _tosAdapter;
  std::shared_ptr<IGDPRAdapter> _gdprAdapter;
  std::shared_ptr<ICCPAAdapter> _ccpaAdapter;
  // The orchestrator owns the queue and drops it when it is done with it.
  std::weak_ptr<IDialogManager> _dialogManager;
  std::deque<Action> _dismissActions;
  ComplianceServiceConsts::DeleteDataFromDevice _deleteDataFromDevice;
};

}  // namespace TovelGames::Framework::Services::Compliance::Adapter
