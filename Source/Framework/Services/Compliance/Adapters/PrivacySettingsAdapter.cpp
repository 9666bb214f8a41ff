/*
 * Drives the privacy menu as a chain of queued dialogs, where the result callback of one step
 * queues the next. EnqueueDialog waits for the ULM configurations, the menu opens, and
 * HandleDialogResult routes the choice; the web pages and consent choices lead back to the menu,
 * and leaving the menu runs the oldest stored dismiss action. Deletion takes two confirmations, a
 * terms synchronisation and a back-end request before local data is touched. The personal-data
 * path moves between an address dialog and a code dialog through one state switch. The steps share
 * a weak handle to the dialog queue, and their callbacks do nothing once the adapter is gone.
 */
#include "Source/Framework/Services/Compliance/Adapters/PrivacySettingsAdapter.h"

#include <exception>

#include "Base/Exception.h"
#include "Source/Framework/Core/Caching/Cache.h"
#include "Source/Framework/Services/Compliance/Analytics/IAnalyticsBinding.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceInternalProvider.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogResults.h"
#include "Source/Framework/Services/Compliance/Dialogs/IDialogManager.h"
#include "Source/Framework/Services/Compliance/Dialogs/LoadingDialog.h"
#include "Source/Framework/Services/Compliance/Dialogs/PrivacySettingsDialog.h"
#include "Source/Framework/Services/Compliance/Dialogs/ShowPersonalDataDialog.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/EmailAddressCheck.h"
#include "Source/Framework/Services/Compliance/Platform/IPlatformLayer.h"
#include "Source/Framework/Services/Compliance/Rest/IComplianceRestInternal.h"
#include "Source/Framework/Services/Compliance/Rest/Messages/ComplianceResponses.h"
#include "Source/Framework/Services/Compliance/Utils/ComplianceInvokingUtils.h"
#include "Source/Framework/Services/ConsentManagement/ICMPService.h"

namespace TovelGames::Framework::Services::Compliance::Adapter {

namespace {

constexpr std::string_view DeleteMyData = "delete_my_data";
constexpr std::string_view ShowMyData = "show_my_data";

// Turns a caught exception into log text by throwing it again and catching it by type. The pointer
// must not be null, because rethrow_exception requires a real exception; DeleteAll calls this
// inside its catch blocks, where current_exception supplies one.
std::string MessageOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& exception) {
    return exception.what();
  } catch (...) {
    return "unknown error";
  }
}

// The "email" entry of the back-end's user data; none unless it is a text that looks like an address,
// since it is shown to the player and sent back to the back end.
std::optional<std::string> EmailOf(const PostGetUserDataResponse& response) {
  if (!response.Userdata) return std::nullopt;
  const auto found = response.Userdata->find("email");
  // The type is tested before get, which throws when the JSON value is not a text, so a number or
  // null under "email" ends as no address.
  if (found == response.Userdata->end() || !found->second.is_string()) return std::nullopt;
  std::string email = found->second.get<std::string>();
  if (!EmailAddressCheck::IsValidEmail(email)) return std::nullopt;
  return email;
}

}  // namespace

PrivacySettingsAdapter::PrivacySettingsAdapter(ComplianceServiceConsts::DeleteDataFromDevice deleteDataFromDevice)
    : _deleteDataFromDevice(std::move(deleteDataFromDevice)) {}

// The four pointers may stay null after this. Later methods either test them or, like
// SendDeletePersonalData with the terms adapter, rely on a caller that did, so a new use needs its
// own test or the same guarantee.
void PrivacySettingsAdapter::ResolveInternalDependencies(const GetComplianceAdapterDelegate& getAdapterDelegate) {
  _ulmAdapter = ResolveDependency<IULMAdapter>(getAdapterDelegate, false);
  _tosAdapter = ResolveDependency<ITOSAdapter>(getAdapterDelegate, false);
  _gdprAdapter = ResolveDependency<IGDPRAdapter>(getAdapterDelegate, true);
  _ccpaAdapter = ResolveDependency<ICCPAAdapter>(getAdapterDelegate, true);
}

void PrivacySettingsAdapter::Initialize(Completion onComplete) {
  DoCompleteInitialization(true, onComplete);
  DoResolve();
}

// Looks the queue up through the weak handle, which gives null both before a queue was handed in
// and after its owner dropped it. Callbacks that run later ask again instead of keeping an earlier
// pointer, and callers must handle null.
IDialogManager* PrivacySettingsAdapter::Dialogs() const {
  auto* dialogs = _dialogManager.lock().get();
  if (dialogs == nullptr) logger().Error("No dialog queue to show the privacy settings in.");
  return dialogs;
}

void PrivacySettingsAdapter::Track(std::string_view type, std::string_view step) {
  if (analyticsBinding_) analyticsBinding_->Track(type, step);
}

// --- the privacy settings menu

void PrivacySettingsAdapter::EnqueueDialog(std::shared_ptr<IDialogManager> dialogManager, Action onDismiss) {
  // The queue is remembered for the later steps, and one dismiss action is stored for each
  // opening. With openings A and then B, the first dismissal of the menu runs A's action and the
  // second runs B's.
  _dialogManager = dialogManager;
  _dismissActions.push_back(std::move(onDismiss));
  if (!_ulmAdapter) {
    logger().Error("The privacy settings need the ULM adapter, which is not resolved.");
    return;
  }
  // The callback is registered before a fetch is forced, so the answer cannot arrive unheard. A
  // true result means a fetch is already running and will lead to HandleUlmConfigData; otherwise
  // this call shows the loading dialog and starts the fetch itself.
  const bool fetchInProgress = _ulmAdapter->WhenConfigsFetched(
      WhileAlive([](PrivacySettingsAdapter& self) { self.HandleUlmConfigData(); }), true);
  if (fetchInProgress) return;
  if (IDialogManager* dialogs = Dialogs()) dialogs->EnqueueLoading();
  _ulmAdapter->ForceFetchConfigs();
}

void PrivacySettingsAdapter::HandleUlmConfigData() {
  IDialogManager* dialogs = Dialogs();
  if (dialogs == nullptr) return;
  // Only a loading dialog is taken away. If another dialog is in front when the configurations
  // arrive, it stays and the menu is queued as well.
  if (dynamic_cast<LoadingDialog*>(dialogs->Current()) != nullptr) dialogs->Dismiss();
  // A CCPA regime switched on by the new configuration is picked up.
  if (_ulmAdapter->CCPAConfig() && _ccpaAdapter && !_ccpaAdapter->IsApplicableFastCheck()) _ccpaAdapter->Initialize({});
  // The first showing is queued without priority, while returns to the menu from one of its
  // sub-steps pass true.
  EnqueuePrivacySettingsDialog(false);
}

void PrivacySettingsAdapter::EnqueuePrivacySettingsDialog(bool priority) {
  IDialogManager* dialogs = Dialogs();
  if (dialogs == nullptr) return;
  // The states are read afresh each time the menu is queued, so a menu that returns after a
  // consent choice shows the current answer. A missing adapter counts as a regime that does not
  // apply, and a missing CCPA adapter also gives NoResponse.
  const bool isGDPREnabled = _gdprAdapter && _gdprAdapter->IsApplicableFastCheck();
  const bool isCCPAEnabled = _ccpaAdapter && _ccpaAdapter->IsApplicableFastCheck();
  const ConsentStatus ccpaConsent = _ccpaAdapter ? _ccpaAdapter->Consent() : ConsentStatus::NoResponse;
  dialogs->EnqueuePrivacySettingsDialog(
      isGDPREnabled, isCCPAEnabled, ccpaConsent,
      WhileAlive([](PrivacySettingsAdapter& self, const PrivacySettingsDialogResult& result) {
        self.HandleDialogResult(result);
      }),
      priority);
}

void PrivacySettingsAdapter::EnqueuePrivacySettingsDialogFallbackWithGDPRSync() {
  // The synchronisation gets an empty completion and is not waited for, so the menu returns
  // whatever the back end answers.
  if (_gdprAdapter && _gdprAdapter->ShouldSynchronize()) _gdprAdapter->Synchronize({});
  EnqueuePrivacySettingsDialog(true);
}

// The action is moved out and removed from the deque before it runs. If it opens the settings
// again or causes another dismissal, that nested call already finds the next entry in front. An
// empty action still uses up its place, which keeps actions and openings in step.
void PrivacySettingsAdapter::RunNextDismissAction() {
  if (_dismissActions.empty()) return;
  const Action action = std::move(_dismissActions.front());
  _dismissActions.pop_front();
  if (action) action();
}

// The menu is queued again right after the page is requested, without waiting for the browser.
// Without a platform layer the page is skipped, but the menu still returns.
void PrivacySettingsAdapter::OpenWebPage(std::string_view url) {
  if (platformLayer_) platformLayer_->OpenURL(std::string(url));
  EnqueuePrivacySettingsDialog(true);
}

void PrivacySettingsAdapter::HandleDialogResult(const PrivacySettingsDialogResult& result) {
  // A result other than Success means the player left the menu, so the caller of EnqueueDialog
  // gets its dismiss action here. The routes below leave that action stored, because the settings
  // are still in use.
  if (result.GetResultType() != ResultType::Success) {
    logger().Debug("Privacy Settings Dialog has been dismissed.");
    RunNextDismissAction();
    return;
  }
  const DialogRouteNames route = result.DialogRouteName();
  logger().Debug("Dialog route name received from Privacy Settings Dialog: {0}", static_cast<int>(route));
  // Built once for the routes that may need it. It is captured by value in the GDPR error path,
  // since that callback runs after this method has returned.
  const Action fallback = WhileAlive([](PrivacySettingsAdapter& self) { self.EnqueuePrivacySettingsDialogFallback(); });
  switch (route) {
    case DialogRouteNames::TOS:
      OpenWebPage(ComplianceServiceConsts::Urls::BrannockTermsOfService);
      return;
    case DialogRouteNames::PrivacySettings:
      OpenWebPage(ComplianceServiceConsts::Urls::BrannockPrivacyPolicy);
      return;
    case DialogRouteNames::CCPAConsent:
      if (_ccpaAdapter) {
        // The CCPA adapter gets the fallback as its dismiss action, so the menu comes back when
        // that dialog closes.
        _ccpaAdapter->EnqueueDialog(_dialogManager.lock(), fallback);
      } else {
        logger().Error("The CCPA choice needs the CCPA adapter, which is not registered.");
        fallback();
      }
      return;
    case DialogRouteNames::GDPRConsent:
      if (_gdprAdapter) {
        // The first callback starts a GDPR synchronisation if one is due and brings the menu back.
        // The second shows an error dialog, and closing that dialog also leads to the menu.
        _gdprAdapter->EnqueueSettingsDialog(_dialogManager.lock(), WhileAlive([](PrivacySettingsAdapter& self) {
                                              self.EnqueuePrivacySettingsDialogFallbackWithGDPRSync();
                                            }),
                                            WhileAlive([fallback](PrivacySettingsAdapter& self) {
                                              if (IDialogManager* dialogs = self.Dialogs())
                                                dialogs->EnqueueErrorDialog(ErrorType::Default, fallback);
                                            }));
      } else {
        logger().Error("The GDPR consent needs the GDPR adapter, which is not registered.");
        fallback();
      }
      return;
    case DialogRouteNames::DeletePersonalData:
      EnqueueDeletePersonalDataFromSettings();
      return;
    case DialogRouteNames::ShowPersonalData:
      EnqueueShowPersonalDataDialog(false);
      return;
    // None, like a value outside the listed cases, leaves the switch for the error below. The
    // dismiss action still runs there, so whoever opened the settings is not left waiting.
    case DialogRouteNames::None:
      break;
  }
  logger().Error("Cannot handle the dialog Route: {0}", static_cast<int>(route));
  RunNextDismissAction();
}

// --- deleting the player's data

// Backing out returns to the privacy settings; an error starts the deletion again.
void PrivacySettingsAdapter::EnqueueDeletePersonalDataFromSettings() {
  // Both actions hold the adapter weakly, so the loop from an error back to the first question
  // does not keep it alive.
  EnqueueDeletePersonalDataDialog(
      _dialogManager.lock(),
      WhileAlive([](PrivacySettingsAdapter& self) { self.EnqueuePrivacySettingsDialogFallback(); }),
      WhileAlive([](PrivacySettingsAdapter& self) { self.EnqueueDeletePersonalDataFromSettings(); }));
}

void PrivacySettingsAdapter::EnqueueDeletePersonalDataDialog(std::shared_ptr<IDialogManager> dialogManager,
                                                             Action onDismiss, Action onError) {
  // The queue given here replaces the remembered one, because the confirmation, loading, error and
  // success dialogs that follow look it up through Dialogs().
  _dialogManager = dialogManager;
  IDialogManager* dialogs = Dialogs();
  if (dialogs == nullptr) return;
  dialogs->EnqueueDeletePersonalDataDialog(
      WhileAlive([onDismiss, onError](PrivacySettingsAdapter& self, const Result& result) {
        self.HandleDeleteFirstAnswer(result, onDismiss, onError);
      }),
      onDismiss);
}

// Handles the first of two confirmations. Success only queues the second question; nothing is sent
// or deleted yet.
void PrivacySettingsAdapter::HandleDeleteFirstAnswer(const Result& result, const Action& onDismiss,
                                                     const Action& onError) {
  if (result.GetResultType() != ResultType::Success) {
    logger().Debug("DeletePersonalDataDialog has been dismissed with result: {0}",
                   static_cast<int>(result.GetResultType()));
    // An action may be empty, and calling an empty std::function throws, so it is tested first.
    if (onDismiss) onDismiss();
    return;
  }
  Track(DeleteMyData, "confirm_first");
  logger().Debug("DeletePersonalDataDialog deleted needs to be confirmed.");
  if (IDialogManager* dialogs = Dialogs()) {
    dialogs->EnqueueDeletePersonalDataConfirmationDialog(
        WhileAlive([onDismiss, onError](PrivacySettingsAdapter& self, const Result& answer) {
          self.HandleDeleteSecondAnswer(answer, onDismiss, onError);
        }),
        onDismiss);
  }
}

// Handles the second confirmation, after which the deletion really starts. The terms acceptance
// must reach the back end first, and only then does SendDeletePersonalData send the request.
void PrivacySettingsAdapter::HandleDeleteSecondAnswer(const Result& result, const Action& onDismiss,
                                                      const Action& onError) {
  IDialogManager* dialogs = Dialogs();
  if (dialogs != nullptr) dialogs->EnqueueLoading();
  if (result.GetResultType() != ResultType::Success) {
    logger().Debug("DeletePersonalData Dialog has dismissed with result {0}", static_cast<int>(result.GetResultType()));
    if (onDismiss) onDismiss();
    return;
  }
  logger().Debug("DeletePersonalData has been confirmed");
  Track(DeleteMyData, "confirm_second");
  // The terms adapter is tested here because the rest of the chain uses it without another test.
  if (!_tosAdapter) {
    logger().Error("Deleting the player's data needs the terms adapter, which is not resolved.");
    if (dialogs != nullptr) dialogs->EnqueueErrorDialog(ErrorType::Default, onError);
    return;
  }
  // The answer may come at once, as when TOSAdapter has already reported the acceptance, or after
  // a request. onError is therefore captured by value. False covers both a missing connection and
  // a failed report, and closing the error dialog runs onError.
  _tosAdapter->SyncIfNecessary(WhileAlive([onError](PrivacySettingsAdapter& self, bool synchronized) {
    if (synchronized) {
      self.SendDeletePersonalData(onError);
      return;
    }
    self.logger().Error("TOS Synchronization is not complete.");
    if (IDialogManager* queue = self.Dialogs()) queue->EnqueueErrorDialog(ErrorType::ConnectionError, onError);
  }));
}

// Requires _tosAdapter to be set, which HandleDeleteSecondAnswer has checked.
void PrivacySettingsAdapter::SendDeletePersonalData(const Action& onError) {
  // The optional separates "GDPR does not apply" from "not accepted". It stays empty when the
  // regime does not apply, holds true for Accept and holds false for any other status, including
  // NoResponse.
  std::optional<bool> isGDPRConsentAccepted;
  if (_gdprAdapter && _gdprAdapter->IsApplicableFastCheck())
    isGDPRConsentAccepted = _gdprAdapter->Consent() == ConsentStatus::Accept;
  rest_->PostDeletePersonalData(
      _tosAdapter->IsAccepted(), isGDPRConsentAccepted,
      WhileAlive([](PrivacySettingsAdapter& self, const std::shared_ptr<PostDeletePersonalDataResponse>&) {
        // The local wipe starts only from this success callback, so a failed request leaves the
        // device's data as it was and the player can try again.
        self.CompleteDeletion();
      }),
      WhileAlive([onError](PrivacySettingsAdapter& self, const Core::Network::URApiError&) {
        if (IDialogManager* dialogs = self.Dialogs()) dialogs->EnqueueErrorDialog(ErrorType::Default, onError);
      }));
}

// The data is wiped before the success dialog is queued, so the message appears after DeleteAll
// has returned. Failures that DeleteAll catches are only logged and do not stop the app from
// ending.
void PrivacySettingsAdapter::CompleteDeletion() {
  logger().Warn("Deleting everything...");
  DeleteAll();
  // The app ends at OK, or after a while without it.
  const Action quit = [platformLayer = platformLayer_] {
    // The callback captures the platform layer itself and not this adapter, so quitting still
    // works if the adapter is destroyed during the wait.
    if (platformLayer) platformLayer->Quit();
  };
  if (IDialogManager* dialogs = Dialogs()) {
    // The queue is cleared first so that earlier entries, such as the loading dialog, do not stand
    // before the success message.
    dialogs->ClearQueue();
    dialogs->EnqueueDeletePersonalDataSuccessDialog([analytics = analyticsBinding_, quit] {
      if (analytics) analytics->Track(DeleteMyData, "ok");
      quit();
    });
  }
  // The timer starts outside the queue test, so the app also ends when there is no queue to show
  // the message in.
  ComplianceInvokingUtils::InvokeAfterSomeTime(quit, ComplianceServiceConsts::WaitTimeBeforeClose);
}

// Deletes in three steps: the caches, the consent management data, then the game's own data. The
// last two have separate try blocks, so a failure in the consent step is logged and the game's
// data is still wiped.
void PrivacySettingsAdapter::DeleteAll() {
  logger().Warn("Deleting all data and caches...");
  Core::Caching::Cache::DeleteAll();
  try {
    if (serviceProvider_ && serviceProvider_->CMPService()) serviceProvider_->CMPService()->DeleteAll();
  } catch (...) {
    logger().Error("CMP data deletion has failed with an exception: " + MessageOf(std::current_exception()));
  }
  // Without a delete function there is nothing more to wipe, and the completion message below is
  // not logged.
  if (!_deleteDataFromDevice) return;
  try {
    _deleteDataFromDevice();
    logger().Warn("Deletion got completed");
  } catch (...) {
    logger().Error("Deletion has failed with an exception: " + MessageOf(std::current_exception()));
  }
}

// --- sending the player a copy of the data

void PrivacySettingsAdapter::EnqueueShowPersonalDataDialog(bool showEmailError) {
  // The final action is empty because backing out arrives as a result other than Success, which
  // HandleShowPersonalDataDialog turns into a return to the menu.
  if (IDialogManager* dialogs = Dialogs()) {
    dialogs->EnqueueShowPersonalDataDialog(
        showEmailError, WhileAlive([](PrivacySettingsAdapter& self, const ShowPersonalDataDialogResult& result) {
          self.HandleShowPersonalDataDialog(result);
        }),
        {});
  }
}

// Shows the code dialog for an address. Its results go to the same handler as those of the address
// dialog, so HandleShowPersonalDataDialog must cope with the states of both.
void PrivacySettingsAdapter::EnqueueShowPersonalDataConfirmationDialog(std::string email) {
  if (IDialogManager* dialogs = Dialogs()) {
    dialogs->EnqueueShowPersonalDataConfirmationDialog(
        std::move(email), false,
        WhileAlive([](PrivacySettingsAdapter& self, const ShowPersonalDataDialogResult& result) {
          self.HandleShowPersonalDataDialog(result);
        }),
        {});
  }
}

// The common failure answer of the three personal-data requests, SubmitEmail, SubmitCode and
// EnterCodeWithoutAddress.
void PrivacySettingsAdapter::EnqueueDefaultError() {
  if (IDialogManager* dialogs = Dialogs()) dialogs->EnqueueErrorDialog(ErrorType::Default, {});
}

void PrivacySettingsAdapter::HandleShowPersonalDataDialog(const ShowPersonalDataDialogResult& result) {
  if (result.GetResultType() != ResultType::Success) {
    logger().Debug("ShowPersonalData Dialog has dismissed with result {0}", static_cast<int>(result.GetResultType()));
    EnqueuePrivacySettingsDialog(true);
    return;
  }
  switch (result.State()) {
    case ShowPersonalDataState::SubmitEmail:
      Track(ShowMyData, "submit_email");
      SubmitEmail(result.Email().value_or(""));
      return;
    case ShowPersonalDataState::SubmitCode:
      Track(ShowMyData, "submit_code");
      SubmitCode(result.Email().value_or(""), result.Code().value_or(""));
      return;
    case ShowPersonalDataState::RequestNewCode:
      Track(ShowMyData, "request_new_code");
      // No request is sent at this point. The player returns to the address dialog, and submitting
      // the address there sends PostShowPersonalData again.
      EnqueueShowPersonalDataDialog(false);
      return;
    case ShowPersonalDataState::EnterCode:
      Track(ShowMyData, "enter_code");
      // A player who already has a code skips the address request. If the dialog supplied no
      // address, it is looked up in the back end's user data.
      if (result.Email()) {
        EnqueueShowPersonalDataConfirmationDialog(*result.Email());
      } else {
        EnterCodeWithoutAddress();
      }
      return;
  }
  // Reached only by a state without a case above, since each case returns. A new
  // ShowPersonalDataState therefore needs its own case.
  throw sys::InvalidOperationException("Unhandled ShowPersonalData State: " +
                                       std::to_string(static_cast<int>(result.State())));
}

void PrivacySettingsAdapter::SubmitEmail(std::string email) {
  if (IDialogManager* dialogs = Dialogs()) dialogs->EnqueueLoading();
  // The address is passed without std::move because the success callback captures it in the same
  // call, and the order in which arguments are evaluated is not fixed. Moving it could leave the
  // code dialog with an empty address.
  rest_->PostShowPersonalData(
      email, WhileAlive([email](PrivacySettingsAdapter& self, const std::shared_ptr<PostShowPersonalDataResponse>&) {
        self.EnqueueShowPersonalDataConfirmationDialog(email);
      }),
      WhileAlive([](PrivacySettingsAdapter& self, const Core::Network::URApiError&) { self.EnqueueDefaultError(); }));
}

void PrivacySettingsAdapter::SubmitCode(std::string email, std::string code) {
  if (IDialogManager* dialogs = Dialogs()) dialogs->EnqueueLoading();
  // Here both texts can be moved, since neither callback needs them afterwards.
  rest_->PostVerifyMail(
      std::move(email), std::move(code),
      WhileAlive([](PrivacySettingsAdapter& self, const std::shared_ptr<PostVerifyMailResponse>&) {
        if (IDialogManager* queue = self.Dialogs()) queue->EnqueueShowPersonalDataSuccessDialog({});
      }),
      WhileAlive([](PrivacySettingsAdapter& self, const Core::Network::URApiError&) { self.EnqueueDefaultError(); }));
}

void PrivacySettingsAdapter::EnterCodeWithoutAddress() {
  if (IDialogManager* dialogs = Dialogs()) dialogs->EnqueueLoading();
  rest_->PostGetUserData(
      WhileAlive([](PrivacySettingsAdapter& self, const std::shared_ptr<PostGetUserDataResponse>& response) {
        // A null answer, missing user data and an unusable address all end as no address. The
        // player then gets the address dialog with its error shown instead of a code dialog
        // without an address.
        const std::optional<std::string> email = response ? EmailOf(*response) : std::nullopt;
        if (email) {
          self.logger().Debug("Fallback dialog with email: {0}", *email);
          self.EnqueueShowPersonalDataConfirmationDialog(*email);
        } else {
          self.logger().Debug("No email or UserData has found in UserData. Falling back to default dialog.");
          self.EnqueueShowPersonalDataDialog(true);
        }
      }),
      WhileAlive([](PrivacySettingsAdapter& self, const Core::Network::URApiError&) { self.EnqueueDefaultError(); }));
}

}  // namespace TovelGames::Framework::Services::Compliance::Adapter
