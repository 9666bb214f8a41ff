/*
 * Decides at start whether the player must pick an age band and leads them through the age
 * selection and hard gate dialogs until the stored band lets them pass. Initialize asks the ULM
 * configuration whether the regime applies and either finishes at once or leaves the gate to
 * EnqueueDialog, whose result handlers queue the next dialog or end in InvokeAgeGateVerified. The
 * persistence keys for age, entry time and synced flag link the dialogs to the report: a changed
 * band clears the flag, and SyncIfNecessary sends it later. ResolveInternalDependencies has to run
 * before Initialize, which otherwise finds no ULM adapter.
 */
#include "Source/Framework/Services/Compliance/Adapters/UKAADCAdapter.h"

#include <algorithm>
#include <utility>

#include "Base/Exception.h"
#include "Source/Framework/Core/Time/DateTimeUtils.h"
#include "Source/Framework/Services/Compliance/Adapters/IPrivacySettingsAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/ITOSAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/IULMAdapter.h"
#include "Source/Framework/Services/Compliance/Analytics/ComplianceAnalyticsConsts.h"
#include "Source/Framework/Services/Compliance/Analytics/IAnalyticsBinding.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceInternalProvider.h"
#include "Source/Framework/Services/Compliance/Dialogs/AgeSelectionDialog.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogLinkHandler.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogResults.h"
#include "Source/Framework/Services/Compliance/Dialogs/IDialogManager.h"
#include "Source/Framework/Services/Compliance/Dialogs/HardAgeGateDialog.h"
#include "Source/Framework/Services/Compliance/Rest/IComplianceRestInternal.h"
#include "Source/Framework/Services/Compliance/ULM/ULMUAConfig.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"
#include "Source/Framework/Services/User/IUserService.h"

namespace TovelGames::Framework::Services::Compliance::Adapter::UKAADC {

namespace {

using Consts = ComplianceServiceConsts;
using AgeGate = ComplianceServiceConsts::AgeGate;
using AnalyticsConsts = ComplianceServiceConsts::Analytics;
using Core::Time::DateTimeUtils;

// The length N is deduced, so lists of different sizes share this. The match is exact and
// case-sensitive.
template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& values, std::string_view value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// The entry time as the device's local time with milliseconds and offset; none below 1.
std::string EntryTimeText(std::int64_t entrySeconds) {
  // An entry time of 0, the default when none is stored, gives an empty text. The input is whole
  // seconds, so the milliseconds are zero.
  if (entrySeconds < 1) return {};
  return DateTimeUtils::FromEpochSeconds(entrySeconds).ToLocalTime().ToString("yyyy-MM-dd'T'HH:mm:ss.fffzzz");
}

// Only ASCII letters can lower-case into a listed code, so the other characters stay as they are.
std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    // The range test keeps the result independent of the C locale: 'G' (71) becomes 71 - 65 + 97 =
    // 103, which is 'g', while digits and bytes above 127 pass unchanged.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

}  // namespace

// The link event is reached through a static accessor and can outlive this adapter, so the handler
// has to be taken off here.
UKAADCAdapter::~UKAADCAdapter() { UnsubscribeDeleteAccount(); }

bool UKAADCAdapter::IsAgeOptionSubjectToHardAgeGate(std::string_view ageOption) {
  return !ageOption.empty() && Contains(AgeGate::HardAgeOptions, ageOption);
}

// Only the input is lower-cased, so "GB" and "gb" are the same code here, and the entries of the
// list have to be in lower case to match.
bool UKAADCAdapter::IsCountryCodeSubjectToAgeGate(std::string_view countryCode) {
  return !countryCode.empty() && Contains(AgeGate::CountryCodes, AsciiLower(countryCode));
}

// The stored entry time is in epoch seconds, so the period has to be in seconds too.
std::int64_t UKAADCAdapter::GetCooldownExpirationTime(std::int64_t timestamp) {
  return timestamp + AgeGate::CoolDownPeriod;
}

// Stored state is read and written through here, so the methods that need it throw until the
// service provider is set and has a persistence service.
Persistence::IPersistencyService& UKAADCAdapter::Persistency() const {
  if (!serviceProvider_ || !serviceProvider_->Persistency()) {
    throw sys::InvalidOperationException("'UKAADCAdapter' has no persistence service yet.");
  }
  return *serviceProvider_->Persistency();
}

// An empty stored string counts as no choice, which leaves callers a single case to test for: no
// value.
std::optional<std::string> UKAADCAdapter::StoredAge() const {
  std::optional<std::string> age = Persistency().GetString(Consts::PersistencyAgeGateAge, std::nullopt);
  if (age && age->empty()) age.reset();
  return age;
}

// Tells whether the regime applied at the previous initialization, because Initialize moves the
// old answer into this key before it writes the new one.
bool UKAADCAdapter::WasApplicable() const { return Persistency().GetBool(Consts::PersistencyAgeGateWasSubject, false); }

void UKAADCAdapter::ResolveInternalDependencies(const GetComplianceAdapterDelegate& getAdapterDelegate) {
  _tosAdapter = ResolveDependency<ITOSAdapter>(getAdapterDelegate, false);
  _ulmAdapter = ResolveDependency<IULMAdapter>(getAdapterDelegate, false);
  _privacySettingsAdapter = ResolveDependency<IPrivacySettingsAdapter>(getAdapterDelegate, false);
}

void UKAADCAdapter::Initialize(Completion onComplete) {
  // A repeated Initialize would otherwise leave the earlier handler in place, and one click on the
  // link would be handled twice.
  UnsubscribeDeleteAccount();
  const std::weak_ptr<UKAADCAdapter> weak = weak_from_this();
  _deleteAccountSubscription = DialogLinkHandler::OnAgeGateDeleteAccountRequested().Subscribe(
      [weak](IDialogBase*, const DialogLinkInfo& info) {
        if (const auto self = weak.lock()) self->OnDeleteAccountRequested(info);
      });
  CheckIfApplicable(
      [weak, onComplete](bool applies) {
        const auto self = weak.lock();
        if (!self) return;
        self->_isApplicable = applies;
        Persistence::IPersistencyService& persistency = self->Persistency();
        // The old answer has to be copied before the next SetBool overwrites it. Example: a first
        // start in the UK stores was=false, is=true; a later start elsewhere stores was=true,
        // is=false.
        persistency.SetBool(Consts::PersistencyAgeGateWasSubject,
                            persistency.GetBool(Consts::PersistencyAgeGateIsSubject, false), false);
        persistency.PersistData();
        persistency.SetBool(Consts::PersistencyAgeGateIsSubject, applies, false);
        persistency.PersistData();
        self->logger().Debug("UKAADC apply status: {0}", applies);
        self->DoCompleteInitialization(true, onComplete);
        // When a dialog is needed, the verification waits for OnAgeSelectionResult to accept a
        // band.
        if (!self->ShouldInteractOnBoot()) self->InvokeAgeGateVerified();
      },
      [weak, onComplete] {
        // Without an answer and without a cached one the gate stays open: _isApplicable keeps its
        // value, the stored flags are untouched, and the adapter still completes so that the start
        // goes on.
        const auto self = weak.lock();
        if (!self) return;
        self->DoCompleteInitialization(true, onComplete);
        self->InvokeAgeGateVerified();
      });
}

void UKAADCAdapter::CheckIfApplicable(std::function<void(bool applies)> onComplete, std::function<void()> onFailed) {
  // Without the ULM adapter the cached answer is not consulted; the caller goes straight to
  // onFailed.
  if (!_ulmAdapter) {
    logger().Warn("Failed Age Gate Location API.");
    if (onFailed) onFailed();
    return;
  }
  const std::weak_ptr<UKAADCAdapter> weak = weak_from_this();
  _ulmAdapter->WhenConfigsFetched(
      [weak, onComplete = std::move(onComplete), onFailed = std::move(onFailed)] {
        const auto self = weak.lock();
        if (!self) return;
        // A missing configuration means the location is unknown, not that the player is outside
        // the UK, so it leads to the cache rather than to false.
        if (const std::shared_ptr<ULMUAConfig> config = self->_ulmAdapter->UAConfig()) {
          if (onComplete) onComplete(config->IsUK());
          return;
        }
        self->logger().Debug("ULM assignment config result: {0}", std::string());
        Persistence::IPersistencyService& persistency = self->Persistency();
        // HasKey separates a stored false from no answer at all: the first is a valid result for
        // onComplete, the second ends in onFailed.
        if (persistency.HasKey(Consts::PersistencyAgeGateIsSubject)) {
          self->logger().Warn("Failed Age Gate Location API. Using local cache value");
          if (onComplete) onComplete(persistency.GetBool(Consts::PersistencyAgeGateIsSubject, false));
          return;
        }
        self->logger().Warn("Failed Age Gate Location API.");
        if (onFailed) onFailed();
      },
      false);
}

// True where the regime applies and either no band is stored or the stored one falls under the
// hard gate. A player blocked in an earlier session is therefore stopped again at the next start.
bool UKAADCAdapter::ShouldInteractOnBoot() {
  if (!_isApplicable) return false;
  const std::optional<std::string> age = StoredAge();
  return !age || IsAgeOptionSubjectToHardAgeGate(*age);
}

void UKAADCAdapter::EnqueueDialog(std::shared_ptr<IDialogManager> dialogManager, Action onDismiss) {
  // Kept for the result handlers and the delete-account link, which need the queue again after
  // this call has returned.
  _dialogManager = dialogManager;
  IDialogManager* manager = dialogManager.get();
  if (manager == nullptr) {
    logger().Error("The age gate dialogs need the compliance dialog queue.");
    return;
  }
  const std::optional<std::string> age = StoredAge();
  // A stored band under the hard gate skips the selection, so restarting the app does not offer a
  // new choice straight away.
  if (age && IsAgeOptionSubjectToHardAgeGate(*age)) {
    EnqueueHardAgeGateDialog(*manager, true, std::move(onDismiss));
  } else {
    EnqueueAgeSelectionDialog(*manager, true, std::move(onDismiss));
  }
}

// onDismiss travels with the result handler from dialog to dialog, and runs when a band outside
// the hard gate is chosen.
void UKAADCAdapter::EnqueueAgeSelectionDialog(IDialogManager& dialogManager, bool priorityQueue, Action onDismiss) {
  const std::weak_ptr<UKAADCAdapter> weak = weak_from_this();
  dialogManager.EnqueueAgeSelectionDialog(
      [weak, onDismiss = std::move(onDismiss)](const AgeSelectionDialogResult& result) {
        if (const auto self = weak.lock()) self->OnAgeSelectionResult(result, onDismiss);
      },
      priorityQueue);
}

void UKAADCAdapter::OnAgeSelectionResult(const AgeSelectionDialogResult& result, const Action& onDismiss) {
  const std::string& age = result.SelectedOption();
  // A deferred result is tracked only: no band is stored and the gate stays unverified.
  if (result.GetResultType() == ResultType::Deferred) {
    TrackAgeGate(AnalyticsConsts::AgeVerificationRequired, AnalyticsConsts::EnterAge, age);
    return;
  }
  TrackAgeGate(AnalyticsConsts::AgeVerificationRequired, AnalyticsConsts::Continue, age);
  // Picking the same band again keeps the old entry time and synced flag, so it neither restarts
  // the cooldown nor causes another report. With nothing stored, the comparison counts as a
  // change.
  if (StoredAge() != age) {
    logger().Debug("Age Gate age option has changed. Re-synchronizing...");
    Persistence::IPersistencyService& persistency = Persistency();
    persistency.SetString(Consts::PersistencyAgeGateAge, age, false);
    persistency.PersistData();
    persistency.SetBool(Consts::PersistencyAgeGateSynced, false, false);
    persistency.PersistData();
    // The cooldown runs from this time, so it has to be stored before the hard gate dialog below
    // reads it.
    persistency.SetLong(Consts::PersistencyAgeGateEntryUtcDate, DateTimeUtils::GetCurrentEpochSeconds(), false);
    persistency.PersistData();
  } else {
    logger().Debug("Age Gate age option has NOT changed.");
  }
  if (IsAgeOptionSubjectToHardAgeGate(age)) {
    logger().Debug("Hard Age Gate has been activated due to player choice.");
    if (IDialogManager* manager = _dialogManager.lock().get()) {
      EnqueueHardAgeGateDialog(*manager, true, onDismiss);
    }
    return;
  }
  logger().Debug("No Hard Age Gate required.");
  InvokeAgeGateVerified();
  if (onDismiss) onDismiss();
}

void UKAADCAdapter::EnqueueHardAgeGateDialog(IDialogManager& dialogManager, bool priorityQueue, Action onDismiss) {
  const std::int64_t entry = Persistency().GetLong(Consts::PersistencyAgeGateEntryUtcDate, 0);
  // Without a stored entry time the dialog gets no cooldown end, rather than one computed from 0,
  // which would lie far in the past.
  const std::optional<std::int64_t> cooldownEnd =
      entry > 0 ? std::optional<std::int64_t>(GetCooldownExpirationTime(entry)) : std::nullopt;
  const auto& user = serviceProvider_->User();
  std::string userId = user ? user->GetUserId() : std::string();
  const std::weak_ptr<UKAADCAdapter> weak = weak_from_this();
  dialogManager.EnqueueHardAgeGateDialog(
      std::move(userId), cooldownEnd,
      [weak, onDismiss = std::move(onDismiss)](const HardAgeGateDialogResult& result) {
        if (const auto self = weak.lock()) self->OnHardAgeGateResult(result, onDismiss);
      },
      priorityQueue);
}

void UKAADCAdapter::OnHardAgeGateResult(const HardAgeGateDialogResult& result, const Action& onDismiss) {
  switch (result.GetResultType()) {
    // Success here means that the player asked to change the age, not that the gate is passed; the
    // selection dialog decides that.
    case ResultType::Success:
      logger().Debug("Update Age requested.");
      TrackAgeGate(AnalyticsConsts::HardAgeGate, AnalyticsConsts::UpdateAge, std::nullopt);
      if (IDialogManager* manager = _dialogManager.lock().get()) {
        EnqueueAgeSelectionDialog(*manager, true, onDismiss);
      }
      return;
    case ResultType::Deferred:
      // A deferred result is tracked only once the cooldown has expired; otherwise it has no
      // effect here.
      if (result.IsExpired()) {
        logger().Debug("Hard Age Gate expired");
        TrackAgeGate(AnalyticsConsts::AgeGateExpired, AnalyticsConsts::Visible, std::nullopt);
      }
      return;
    default:
      logger().Error("Invalid result returned from the Hard Age Dialog.");
      return;
  }
}

void UKAADCAdapter::OnDeleteAccountRequested(const DialogLinkInfo& info) {
  const std::shared_ptr<IDialogManager> dialogManager = _dialogManager.lock();
  if (!dialogManager) return;
  // The click is tracked only while the hard gate dialog is the current one, and the screen name
  // depends on whether its cooldown is over.
  if (const auto* hardAgeGate = dynamic_cast<const HardAgeGateDialog*>(dialogManager->Current())) {
    logger().Debug("Hard Age Gate Account Delete request executed.");
    TrackAgeGate(hardAgeGate->IsCooldownExpired() ? AnalyticsConsts::AgeGateExpired : AnalyticsConsts::HardAgeGate,
                 AnalyticsConsts::ClickDeleteThisAccount, std::nullopt);
  }
  logger().Debug("Showing Delete Personal Data Dialog with the link: " + info.LinkId);
  if (const auto privacySettings = _privacySettingsAdapter.lock()) {
    const std::weak_ptr<UKAADCAdapter> weak = weak_from_this();
    const std::weak_ptr<IDialogManager> weakManager = dialogManager;
    // Whether the player backs out or the deletion fails, the age gate comes back.
    const Action showAgain = [weak, weakManager] {
      const auto self = weak.lock();
      const auto manager = weakManager.lock();
      // EnqueueDialog chooses the dialog afresh from the stored band. The weak handles keep this
      // callback from prolonging the life of the adapter or the queue.
      if (self && manager) self->EnqueueDialog(manager, nullptr);
    };
    privacySettings->EnqueueDeletePersonalDataDialog(dialogManager, showAgain, showAgain);
  }
  // Dismissing comes after queueing, so the deletion dialog is already in the queue when the
  // current one leaves.
  dialogManager->Dismiss();
}

// Takes effect once per adapter. The flag is set before anything is resolved, so a call made from
// within a resolve handler returns early.
void UKAADCAdapter::InvokeAgeGateVerified() {
  if (_ageGateVerifiedCompleted) {
    logger().Debug("Age Gate already verified. No need to invoke OnAgeGateVerified event.");
    return;
  }
  logger().Debug("Age Gate Verified.");
  _ageGateVerifiedCompleted = true;
  UnsubscribeDeleteAccount();
  if (!_tosAdapter) {
    DoResolve();
    return;
  }
  const std::weak_ptr<UKAADCAdapter> weak = weak_from_this();
  _tosAdapter->WhenResolved([weak] {
    if (const auto self = weak.lock()) self->DoResolve();
  });
}

// The reset makes a second call do nothing, which matters because Initialize, the verification and
// the destructor all come through here.
void UKAADCAdapter::UnsubscribeDeleteAccount() {
  if (_deleteAccountSubscription) DialogLinkHandler::OnAgeGateDeleteAccountRequested().Unsubscribe(*_deleteAccountSubscription);
  _deleteAccountSubscription.reset();
}

void UKAADCAdapter::TrackAgeGate(std::string_view screen, std::string_view type,
                                 const std::optional<std::string>& ageInput) const {
  if (analyticsBinding_) analyticsBinding_->TrackAgeGate(screen, type, ageInput);
}

bool UKAADCAdapter::ShouldSynchronize() {
  return !Persistency().GetBool(Consts::PersistencyAgeGateSynced, false) && StoredAge().has_value();
}

// The result is dropped on purpose. After a failure the synced flag stays false, so
// ShouldSynchronize asks for the report again next time.
void UKAADCAdapter::Synchronize(Completion onComplete) {
  SyncIfNecessary([onComplete = std::move(onComplete)](bool) {
    if (onComplete) onComplete(true);
  });
}

void UKAADCAdapter::SyncIfNecessary(Completion onComplete) {
  if (Persistency().GetBool(Consts::PersistencyAgeGateSynced, false)) {
    logger().Debug("[AgeGate] already synced before.");
    if (onComplete) onComplete(true);
    return;
  }
  // A report is already under way, so this caller joins it instead of sending a second one.
  if (_ageGateCompletionSource) {
    _ageGateCompletionSource->Attach(std::move(onComplete));
    return;
  }
  const std::optional<std::string> age = StoredAge();
  // False means that nothing was reported, as there is no band yet.
  if (!age) {
    logger().Debug("[AgeGate] No need for synchronization.");
    if (onComplete) onComplete(false);
    return;
  }
  SendAgeReport(*age, std::move(onComplete));
}

void UKAADCAdapter::SendAgeReport(const std::string& age, Completion onComplete) {
  auto inFlight = std::make_shared<ReportInFlight>();
  // Set before the request goes out, so that calls arriving meanwhile find it and attach.
  _ageGateCompletionSource = inFlight;
  const std::weak_ptr<UKAADCAdapter> weak = weak_from_this();
  // The caller hears the result at once; callers that came meanwhile on the next frame.
  const auto finish = [weak, inFlight](bool result) {
    // The comparison makes sure that only this report's own entry is cleared, not that of a later
    // one.
    if (const auto self = weak.lock(); self && self->_ageGateCompletionSource == inFlight) {
      self->_ageGateCompletionSource.reset();
    }
    inFlight->Complete(result);
  };
  try {
    Persistence::IPersistencyService& persistency = Persistency();
    const std::string timeText = EntryTimeText(persistency.GetLong(Consts::PersistencyAgeGateEntryUtcDate, 0));
    const std::optional<std::string> country = persistency.GetString(Consts::PersistencyAgeGateCountry, std::nullopt);
    logger().Debug("[AgeGate] Syncing AgeGate Entry : " + age + " " + timeText + " " + country.value_or(""));
    rest_->PostAgeGateData(
        timeText, age, country,
        [weak, onComplete, finish](const std::shared_ptr<PostAgeGateDataResponse>&) {
          // If the adapter is gone, the synced flag is not stored, but the callers still get their
          // answer.
          if (const auto self = weak.lock()) {
            self->logger().Debug("[AgeGate] AgeGateData Sync Succeed.");
            Persistence::IPersistencyService& store = self->Persistency();
            store.SetBool(Consts::PersistencyAgeGateSynced, true, false);
            store.PersistData();
          }
          // Runs before finish, while the report still counts as in flight.
          if (onComplete) onComplete(true);
          finish(true);
        },
        [weak, onComplete, finish](const Core::Network::URApiError& error) {
          if (const auto self = weak.lock()) self->logger().Error("[AgeGate] AgeGateData sync failed: " + error.ErrorMessage);
          if (onComplete) onComplete(false);
          finish(false);
        });
  } catch (...) {
    // Reached when preparing or starting the request throws, for example without a persistence
    // service. The callers get false instead of the exception.
    logger().Error("[AgeGate] There is an error occured while requesting Age Gate.", std::current_exception());
    finish(false);
    if (onComplete) onComplete(false);
  }
}

}  // namespace TovelGames::Framework::Services::Compliance::Adapter::UKAADC
