#pragma once
// The player's Apple ID: log-in (quickly with an existing credential, else through the sheet), the
// bound flag, the credential's state, and the player's Sign in with Apple transfers between developer
// teams. Every event's sender is the service itself; every callback may be empty.

#include <functional>
#include <optional>

#include "Base/Event.h"
#include "Engine/AppleAuth/AppleAuthTypes.h"
#include "Source/Framework/Core/Services/IService.h"
#include "Source/Framework/Services/Social/AppleSignIn/AppleSignInModel.h"

namespace TovelGames::Framework::Services::Social::AppleSignIn {

class IAppleSignIn {
 public:
  using PlainEvent = sys::Event<IAppleSignIn& /*sender*/>;
  using LoginEvent = sys::Event<IAppleSignIn& /*sender*/, const AppleSignInLoginEventArgs&>;
  using ErrorEvent = sys::Event<IAppleSignIn& /*sender*/, const AppleSignInErrorEventArgs&>;
  // True when the player cancelled.
  using LoginFailure = std::function<void(bool cancelled)>;
  using StateSuccess = std::function<void(stavo::AppleAuth::CredentialState)>;

  virtual ~IAppleSignIn() = default;

  virtual LoginEvent& OnLoggedIn() = 0;
  virtual ErrorEvent& OnError() = 0;
  virtual PlainEvent& OnLoggedOut() = 0;
  virtual PlainEvent& OnInitComplete() = 0;
  virtual PlainEvent& OnCredentialsRevoked() = 0;

  virtual void Initialize() = 0;
  virtual void Login(std::function<void()> success, LoginFailure failure) = 0;
  void Login() { Login(nullptr, nullptr); }
  virtual void Logout(std::function<void()> success, std::function<void()> failure) = 0;
  void Logout() { Logout(nullptr, nullptr); }
  virtual void GetIdCredentialState(StateSuccess success, std::function<void()> failure) = 0;
  void GetIdCredentialState() { GetIdCredentialState(nullptr, nullptr); }
  virtual bool IsBound() = 0;
  virtual bool IsSupported() const = 0;
  virtual std::optional<AppleUser> GetMe() const = 0;
};

class IAppleSignInService : public IAppleSignIn, public virtual Core::IService {
 public:
  using TransfersSuccess = std::function<void(const SIWATransferEventArgs&)>;

  virtual void GetSIWATransfersForUser(TransfersSuccess successCallback, std::function<void()> errorCallback) = 0;
  virtual void CompleteSIWATransfersForUser(TransfersSuccess successCallback, std::function<void()> errorCallback) = 0;
};

}  // namespace TovelGames::Framework::Services::Social::AppleSignIn
