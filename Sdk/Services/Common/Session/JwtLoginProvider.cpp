#include "Sdk/Services/Common/Session/JwtLoginProvider.h"

#include "Sdk/Core/QLogger/Log.h"

namespace Qalvi::Qdk::Services::Common {

namespace {

using JwtLoginProviderLog = Core::QLogger::Log<JwtLoginProvider>;

// Subscribes the provider again once the log-in succeeded; the provider is reached weakly.
sys::Task<JwtLoginResult> AwaitLogin(std::weak_ptr<JwtLoginProvider> provider, sys::Task<JwtLoginResult> login,
                                     std::function<void(JwtLoginProvider&)> resubscribe) {
  JwtLoginResult outcome = co_await login;
  if (outcome.PeekSuccessful()) {
    if (const auto self = provider.lock()) resubscribe(*self);
  }
  co_return outcome;
}

}  // namespace

void JwtLoginProviderBase::RaiseSessionExpired() { sessionExpired_.Raise(&JwtLoginProviderLog::Instance(), *this); }

JwtLoginProvider::JwtLoginProvider(std::shared_ptr<ServiceClientBase> serviceClient)
    : serviceClient_(std::move(serviceClient)) {
  Subscribe();
}

JwtLoginProvider::~JwtLoginProvider() { Unsubscribe(); }

sys::Task<JwtLoginResult> JwtLoginProvider::LoginWithJwt(const std::optional<std::string>& jwt) {
  JwtLoginProviderLog::Info("LoginWithJwt: starting a log-in.");
  if (!serviceClient_ || disposed_) {
    return sys::Task<>::FromResult(JwtLoginResult::Error(ServiceClientJwtError::Internal, "Initialization Error"));
  }
  Unsubscribe();
  return AwaitLogin(weak_from_this(), serviceClient_->SetSessionFromJwt(jwt), [](JwtLoginProvider& self) {
    if (!self.disposed_) self.Subscribe();
  });
}

void JwtLoginProvider::Logout() {
  JwtLoginProviderLog::Info("Logout:");
  if (!serviceClient_ || disposed_) return;
  Unsubscribe();
  serviceClient_->SetSession(nullptr);
}

void JwtLoginProvider::Dispose(bool disposing) {
  if (disposing) disposed_ = true;
  Unsubscribe();
}

void JwtLoginProvider::Subscribe() {
  if (!serviceClient_ || subscription_) return;
  subscription_ = serviceClient_->SessionExpired().Subscribe([this](ServiceClientBase&) { RaiseSessionExpired(); });
}

void JwtLoginProvider::Unsubscribe() {
  if (!serviceClient_ || !subscription_) return;
  serviceClient_->SessionExpired().Unsubscribe(*subscription_);
  subscription_.reset();
}

}  // namespace Qalvi::Qdk::Services::Common
