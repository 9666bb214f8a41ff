#pragma once
// A log-in front end over a service client: LoginWithJwt installs a JWT session, Logout installs none,
// and the client's SessionExpired is passed on as the provider's own while logged in.

#include <memory>
#include <optional>
#include <string>

#include "Base/Tasks/Task.h"
#include "Sdk/Core/Events/SafeEvent.h"
#include "Sdk/Core/Util/IDisposable.h"
#include "Sdk/Services/Common/Client/ServiceClientBase.h"

namespace Qalvi::Qdk::Services::Common {

class JwtLoginProviderBase : public Core::Util::IDisposable {
 public:
  JwtLoginProviderBase() = default;
  JwtLoginProviderBase(const JwtLoginProviderBase&) = delete;
  JwtLoginProviderBase& operator=(const JwtLoginProviderBase&) = delete;
  ~JwtLoginProviderBase() override = default;

  void Dispose() final { Dispose(true); }

  virtual sys::Task<JwtLoginResult> LoginWithJwt(const std::optional<std::string>& jwt) = 0;
  virtual void Logout() = 0;

  Core::Util::SafeEvent<JwtLoginProviderBase&>& SessionExpired() { return sessionExpired_; }

 protected:
  virtual void Dispose(bool disposing) = 0;
  void RaiseSessionExpired();

 private:
  Core::Util::SafeEvent<JwtLoginProviderBase&> sessionExpired_;
};

class JwtLoginProvider final : public JwtLoginProviderBase, public std::enable_shared_from_this<JwtLoginProvider> {
 public:
  using JwtLoginProviderBase::Dispose;

  explicit JwtLoginProvider(std::shared_ptr<ServiceClientBase> serviceClient);
  ~JwtLoginProvider() override;

  // "Initialization Error" without a client or once disposed.
  sys::Task<JwtLoginResult> LoginWithJwt(const std::optional<std::string>& jwt) override;
  void Logout() override;

 protected:
  void Dispose(bool disposing) override;

 private:
  void Subscribe();
  void Unsubscribe();

  std::shared_ptr<ServiceClientBase> serviceClient_;
  std::optional<sys::SubscriptionId> subscription_;
  bool disposed_ = false;
};

}  // namespace Qalvi::Qdk::Services::Common
