/*
 * Plays the SDK's operations from scripts. Initialize, restore and clear each record the call,
 * then hand Run a closure that ends the operation, at once or when its kind is released. The
 * closure reads the script only when it runs, so an answer changed while the operation is held
 * decides the result. The three kinds have separate scripts but share the consents. Screens take
 * another path: Show stores the layer and callback, AnswerShownLayer consumes them.
 */
#include "Engine/Consent/UsercentricsPlatform.h"

#include <utility>

#include "Base/Exception.h"

namespace stavo {

UsercentricsPlatform& UsercentricsPlatform::Shared() {
  static UsercentricsPlatform platform;
  return platform;
}

void UsercentricsPlatform::Run(Script& script, std::function<void()> finish) {
  if (script.holding) {
    script.pending.push_back(std::move(finish));
    return;
  }
  finish();
}

void UsercentricsPlatform::Release(Script& script) {
  script.holding = false;
  // The flag falls and the queue is emptied before any ending runs. A callback may therefore start
  // or hold operations of the same kind without altering the list being walked; those already
  // queued still all run, in call order.
  auto pending = std::exchange(script.pending, {});
  for (const auto& finish : pending) finish();
}

bool UsercentricsPlatform::Failed(const Script& script, const ErrorCallback& onError) {
  // Everything but Ready is a failure here, so a Throw scripted while an initialization is held
  // ends in onError instead of an exception.
  if (script.outcome == Outcome::Ready) return false;
  if (onError) onError(script.failure);
  return true;
}

void UsercentricsPlatform::Initialize(Configuration configuration, ReadyCallback onSuccess, ErrorCallback onError) {
  ++initializations_;
  lastConfiguration_ = std::move(configuration);
  // Checked before Run, so holding does not delay the throw and neither callback is called; the
  // attempt is already counted and its configuration kept.
  if (initializationScript_.outcome == Outcome::Throw) throw sys::InvalidOperationException(initializationScript_.failure);
  Run(initializationScript_, [this, onSuccess = std::move(onSuccess), onError = std::move(onError)] {
    if (Failed(initializationScript_, onError)) return;
    // State changes before the callback, which can then already rely on IsReady and Consents.
    ready_ = true;
    consents_ = initializationScript_.readyStatus.consents;
    if (onSuccess) onSuccess(initializationScript_.readyStatus);
  });
}

void UsercentricsPlatform::RestoreUserSession(std::string controllerId, ReadyCallback onSuccess, ErrorCallback onError) {
  // Recorded on request, even if the restore is held or fails; controllerId_ changes only on
  // success.
  restoredControllerIds_.push_back(controllerId);
  Run(restoreScript_, [this, controllerId = std::move(controllerId), onSuccess = std::move(onSuccess),
                       onError = std::move(onError)] {
    if (Failed(restoreScript_, onError)) return;
    controllerId_ = controllerId;
    consents_ = restoreScript_.readyStatus.consents;
    if (onSuccess) onSuccess(restoreScript_.readyStatus);
  });
}

void UsercentricsPlatform::ClearUserSession(ReadyCallback onSuccess, ErrorCallback onError) {
  ++sessionClears_;
  Run(clearScript_, [this, onSuccess = std::move(onSuccess), onError = std::move(onError)] {
    if (Failed(clearScript_, onError)) return;
    consents_ = std::vector<UsercentricsServiceConsent>{};
    tcString_.reset();
    // Counts requests, not successes: the first clear gives "controller-2", and if that one fails,
    // the next gives "controller-3".
    controllerId_ = "controller-" + std::to_string(sessionClears_ + 1);
    if (onSuccess) onSuccess(UsercentricsReadyStatus{true, {}});
  });
}

void UsercentricsPlatform::Show(Layer layer, DismissCallback onDismiss) {
  if (shownLayer_ && screen_) screen_->Withdraw();
  shownLayer_ = layer;
  onDismiss_ = std::move(onDismiss);
  if (screen_) screen_->Present(layer, consents_.value_or(std::vector<UsercentricsServiceConsent>{}));
}

std::optional<UsercentricsTCFData> UsercentricsPlatform::RequestTCFData() {
  ++tcfDataRequests_;
  if (!tcString_) return std::nullopt;
  return UsercentricsTCFData{*tcString_};
}

void UsercentricsPlatform::AnswerInitializationWith(UsercentricsReadyStatus status) {
  initializationScript_.outcome = Outcome::Ready;
  initializationScript_.readyStatus = std::move(status);
}

void UsercentricsPlatform::FailInitializationWith(std::string message) {
  initializationScript_.outcome = Outcome::Error;
  initializationScript_.failure = std::move(message);
}

void UsercentricsPlatform::ThrowOnInitialization(std::string message) {
  initializationScript_.outcome = Outcome::Throw;
  initializationScript_.failure = std::move(message);
}

void UsercentricsPlatform::AnswerRestoresWith(UsercentricsReadyStatus status) {
  restoreScript_.outcome = Outcome::Ready;
  restoreScript_.readyStatus = std::move(status);
}

void UsercentricsPlatform::FailRestoresWith(std::string message) {
  restoreScript_.outcome = Outcome::Error;
  restoreScript_.failure = std::move(message);
}

void UsercentricsPlatform::FailClearsWith(std::string message) {
  clearScript_.outcome = Outcome::Error;
  clearScript_.failure = std::move(message);
}

void UsercentricsPlatform::AnswerShownLayer(std::vector<UsercentricsServiceConsent> consents,
                                            UsercentricsUserInteraction interaction) {
  if (!shownLayer_) return;
  // Cleared before the callback runs, so a Show made from it finds no old layer to withdraw.
  shownLayer_.reset();
  if (screen_) screen_->Withdraw();
  consents_ = consents;
  // Taken first: the callback may show the next screen.
  auto onDismiss = std::exchange(onDismiss_, nullptr);
  if (onDismiss) onDismiss(UsercentricsConsentUserResponse{interaction, std::move(consents), controllerId_});
}

// Assigns over the same object, so references from Shared() stay valid; held operations, the
// dismissal callback and the attached screen are dropped without being called.
void UsercentricsPlatform::Reset() { *this = UsercentricsPlatform(); }

}  // namespace stavo
