#pragma once
// The player's Apple ID through the sign-in-with-Apple plug-in, and the publisher-migration calls for
// the player's transfers. Initialize makes the plug-in's manager and its pump (a persistent scene
// object, destroyed with the service); log-ins send a fresh random nonce and state each and accept
// only the state they sent. The migration token is kept encrypted and reused until its "exp". Main
// thread only: the plug-in answers from the pump, the migration service from the HTTP transport.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/AppleAuth/AppleAuthManager.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Framework/Core/Crypto/TokenRecordProtection.h"
#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceDependency.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"
#include "Source/Framework/Services/Social/AppleSignIn/IAppleSignInService.h"
#include "Source/Framework/Services/Social/AppleSignIn/MigrationTokenStore.h"
#include "Source/Framework/Services/Social/AppleSignIn/PublisherMigration/IPublisherMigrationServiceAdapter.h"
#include "Source/Framework/Services/User/IUserService.h"

namespace TovelGames::Framework::Services::Social::AppleSignIn {

class AppleSignInService final : public Core::AbstractService, public IAppleSignInService {
 public:
  // No adapter: Awake makes the publisher-migration client from the settings context.
  explicit AppleSignInService(std::shared_ptr<IPublisherMigrationServiceAdapter> publisherMigrationAdapter = nullptr);

  std::vector<Core::ServiceDependencySlot*> DependencySlots() override { return {&_persistencyService, &_userService}; }
  void Awake() override;
  void Destroy() override;

  LoginEvent& OnLoggedIn() override { return _onLoggedIn; }
  ErrorEvent& OnError() override { return _onError; }
  PlainEvent& OnLoggedOut() override { return _onLoggedOut; }
  PlainEvent& OnInitComplete() override { return _onInitComplete; }
  PlainEvent& OnCredentialsRevoked() override { return _onCredentialsRevoked; }

  void Initialize() override;
  void Login(std::function<void()> success, LoginFailure failure) override;
  using IAppleSignIn::Login;
  void Logout(std::function<void()> success, std::function<void()> failure) override;
  using IAppleSignIn::Logout;
  void GetIdCredentialState(StateSuccess success, std::function<void()> failure) override;
  using IAppleSignIn::GetIdCredentialState;
  bool IsBound() override;
  bool IsSupported() const override;
  std::optional<AppleUser> GetMe() const override { return _self; }

  void GetSIWATransfersForUser(TransfersSuccess successCallback, std::function<void()> errorCallback) override;
  void CompleteSIWATransfersForUser(TransfersSuccess successCallback, std::function<void()> errorCallback) override;

  // Whether a stored migration token is a JWT whose "exp" is still ahead.
  bool IsPublisherMigrationAuthTokenValid();

 private:
  struct NonceAndState {
    std::string nonce;
    std::string state;
  };
  enum class LoginKind { Quick, Full };

  static NonceAndState GetNonceAndState();
  // Logs the misuse when the plug-in's manager is not made yet.
  bool IsInitialized() const;
  void StartFullLogin(std::shared_ptr<std::function<void()>> success, std::shared_ptr<LoginFailure> failure);
  void OnLoginSuccess(LoginKind kind, const stavo::AppleAuth::Credential& credential, const std::string& sentState,
                      const std::function<void()>& success);
  void HandleError(std::optional<std::int32_t> authorizationErrorCode);
  std::vector<std::string> Audience() const;
  MigrationTokenStore& TokenStore();
  void PublisherMigrationAuthenticate(std::function<void(const std::string& token)> success, std::function<void()> error);
  // Sends `send` with a valid token, authenticating first when there is none.
  void WithValidToken(std::function<void(const std::string& token)> send, std::function<void()> error);

  LoginEvent _onLoggedIn;
  ErrorEvent _onError;
  PlainEvent _onLoggedOut;
  PlainEvent _onInitComplete;
  PlainEvent _onCredentialsRevoked;
  std::shared_ptr<stavo::AppleAuth::AppleAuthManager> _authManager;
  std::optional<AppleUser> _self;
  stavo::Ref<stavo::SceneObject> _updaterHost;
  Core::ServiceDependency<Persistence::IPersistencyService> _persistencyService;
  Core::ServiceDependency<User::IUserService> _userService;
  std::shared_ptr<IPublisherMigrationServiceAdapter> _publisherMigrationAdapter;
  std::optional<std::string> _publisherMigrationAuthToken;
  std::optional<MigrationTokenStore> _tokenStore;
  // Answers that arrive after the service is gone find it gone.
  std::shared_ptr<AppleSignInService*> _alive;
};

}  // namespace TovelGames::Framework::Services::Social::AppleSignIn
