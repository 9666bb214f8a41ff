#include "Engine/Consent/UsercentricsPlatform.h"

#include <utility>

#include "Base/Exception.h"

namespace stavo {

UsercentricsPlatform& UsercentricsPlatform::Shared() {
  static UsercentricsPlatform platform;
  return platform;
}

void UsercentricsPlatform::Initialize(Configuration configuration, ReadyCallback onSuccess, ErrorCallback onError) {
  ++initializations_;
  lastConfiguration_ = std::move(configuration);
  if (outcome_ == Outcome::Throw) throw sys::InvalidOperationException(failure_);
  PendingInitialization initialization{std::move(onSuccess), std::move(onError)};
  if (holding_) {
    pending_.push_back(std::move(initialization));
    return;
  }
  Finish(initialization);
}

void UsercentricsPlatform::ReleaseInitializations() {
  holding_ = false;
  auto pending = std::exchange(pending_, {});
  for (const auto& initialization : pending) Finish(initialization);
}

void UsercentricsPlatform::Finish(const PendingInitialization& initialization) {
  if (outcome_ != Outcome::Ready) {
    if (initialization.onError) initialization.onError(failure_);
    return;
  }
  ready_ = true;
  consents_ = readyStatus_.consents;
  if (initialization.onSuccess) initialization.onSuccess(readyStatus_);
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

void UsercentricsPlatform::ClearUserSession() {
  ++sessionClears_;
  consents_ = std::vector<UsercentricsServiceConsent>{};
  tcString_.reset();
}

void UsercentricsPlatform::AnswerInitializationWith(UsercentricsReadyStatus status) {
  outcome_ = Outcome::Ready;
  readyStatus_ = std::move(status);
}

void UsercentricsPlatform::FailInitializationWith(std::string message) {
  outcome_ = Outcome::Error;
  failure_ = std::move(message);
}

void UsercentricsPlatform::ThrowOnInitialization(std::string message) {
  outcome_ = Outcome::Throw;
  failure_ = std::move(message);
}

void UsercentricsPlatform::AnswerShownLayer(std::vector<UsercentricsServiceConsent> consents) {
  if (!shownLayer_) return;
  shownLayer_.reset();
  if (screen_) screen_->Withdraw();
  consents_ = consents;
  // Taken first: the callback may show the next screen.
  auto onDismiss = std::exchange(onDismiss_, nullptr);
  if (onDismiss) onDismiss(UsercentricsConsentUserResponse{std::move(consents)});
}

void UsercentricsPlatform::Reset() { *this = UsercentricsPlatform(); }

}  // namespace stavo
