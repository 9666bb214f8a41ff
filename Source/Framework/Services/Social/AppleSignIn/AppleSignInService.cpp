#include "Source/Framework/Services/Social/AppleSignIn/AppleSignInService.h"

#include <cctype>
#include <chrono>
#include <cstdint>
#include <exception>
#include <utility>

#include <nlohmann/json.hpp>

#include "Base/Base64.h"
#include "Base/Exception.h"
#include "Engine/AppleAuth/PayloadDeserializer.h"
#include "Engine/Core/Application.h"
#include "Engine/Host/Engine.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Crypto/RandomHex.h"
#include "Source/Framework/Services/Social/AppleSignIn/AppleSignInServiceConsts.h"
#include "Source/Framework/Services/Social/AppleSignIn/AppleSignInServiceUpdater.h"
#include "Source/Framework/Services/Social/AppleSignIn/PublisherMigration/PublisherMigrationServiceAdapter.h"

namespace TovelGames::Framework::Services::Social::AppleSignIn {
namespace {

using Consts = AppleSignInServiceConsts;
using stavo::AppleAuth::AuthorizationError;
using stavo::AppleAuth::AuthorizationErrorCode;
using stavo::AppleAuth::Credential;

// Unguessable per attempt: the state is what tells this attempt's answer from a forged one.
constexpr std::size_t kRandomBytes = 16;
constexpr std::int32_t kFullNameAndEmail = static_cast<std::int32_t>(stavo::AppleAuth::LoginOptions::IncludeFullName) |
                                           static_cast<std::int32_t>(stavo::AppleAuth::LoginOptions::IncludeEmail);

bool IsCanceled(const AuthorizationError& error) {
  return error.code == static_cast<std::int32_t>(AuthorizationErrorCode::Canceled);
}

// The member "exp", its name matched without regard to case; zero when absent.
std::int64_t ExpiryOf(const nlohmann::json& payload) {
  for (const auto& [name, value] : payload.items()) {
    if (name.size() == 3 && std::tolower(static_cast<unsigned char>(name[0])) == 'e' &&
        std::tolower(static_cast<unsigned char>(name[1])) == 'x' && std::tolower(static_cast<unsigned char>(name[2])) == 'p') {
      return value.get<std::int64_t>();
    }
  }
  return 0;
}

std::int64_t NowUnixSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

AppleSignInService::AppleSignInService(std::shared_ptr<IPublisherMigrationServiceAdapter> publisherMigrationAdapter)
    : _publisherMigrationAdapter(std::move(publisherMigrationAdapter)), _alive(std::make_shared<AppleSignInService*>(this)) {}

void AppleSignInService::Awake() {
  if (!_publisherMigrationAdapter) _publisherMigrationAdapter = std::make_shared<PublisherMigrationServiceAdapter>();
}

void AppleSignInService::Destroy() {
  *_alive = nullptr;
  stavo::Engine::Current().Destroy(_updaterHost);
}

void AppleSignInService::Initialize() {
  logger().Debug("Initialising...");
  _authManager = std::make_shared<stavo::AppleAuth::AppleAuthManager>(std::make_shared<stavo::AppleAuth::PayloadDeserializer>());
  if (stavo::AppleAuth::AppleAuthManager::IsCurrentPlatformSupported()) {
    _authManager->SetCredentialsRevokedCallback([this](const std::string&) {
      logger().Error("Credentials have been revoked, login again");
      _persistencyService->SetBool(Consts::AppleBoundKey, false);
      _onCredentialsRevoked.Raise(*this);
    });
  }
  stavo::Engine& engine = stavo::Engine::Current();
  _updaterHost = engine.CreateObject(std::string(Consts::UpdaterObjectName));
  if (stavo::Application::isPlaying()) engine.DontDestroyOnLoad(*_updaterHost);
  _updaterHost->AddComponent<AppleSignInServiceUpdater>()->Init(_authManager);
  logger().Debug("Init Complete");
  _onInitComplete.Raise(*this);
}

AppleSignInService::NonceAndState AppleSignInService::GetNonceAndState() {
  return {"TV_SNS_NONCE_" + Core::Crypto::RandomHex(kRandomBytes), "TV_SNS_STATE_" + Core::Crypto::RandomHex(kRandomBytes)};
}

bool AppleSignInService::IsInitialized() const {
  if (!_authManager) logger().Error("The Apple sign-in service is used before Initialize().");
  return _authManager != nullptr;
}

void AppleSignInService::Login(std::function<void()> success, LoginFailure failure) {
  if (!IsInitialized()) {
    if (failure) failure(false);
    return;
  }
  logger().Debug("Quick Login Started");
  const NonceAndState sent = GetNonceAndState();
  auto sharedSuccess = std::make_shared<std::function<void()>>(std::move(success));
  auto sharedFailure = std::make_shared<LoginFailure>(std::move(failure));
  _authManager->QuickLogin(
      {sent.nonce, sent.state},
      [this, state = sent.state, sharedSuccess](const Credential& credential) {
        OnLoginSuccess(LoginKind::Quick, credential, state, *sharedSuccess);
      },
      [this, sharedSuccess, sharedFailure](const AuthorizationError& error) {
        logger().Debug("Quick Login Error: {0} {1} {2} {3}", error.localizedDescription, error.code, error.domain,
                       error.localizedFailureReason);
        if (IsCanceled(error) && error.domain == stavo::AppleAuth::kAuthorizationErrorDomain &&
            error.localizedFailureReason.empty()) {
          if (*sharedFailure) (*sharedFailure)(true);
          HandleError(error.code);
          return;
        }
        StartFullLogin(sharedSuccess, sharedFailure);
      });
}

void AppleSignInService::StartFullLogin(std::shared_ptr<std::function<void()>> success,
                                        std::shared_ptr<LoginFailure> failure) {
  logger().Debug("Login Started");
  const NonceAndState sent = GetNonceAndState();
  _authManager->LoginWithAppleId(
      {kFullNameAndEmail, sent.nonce, sent.state},
      [this, state = sent.state, success](const Credential& credential) {
        OnLoginSuccess(LoginKind::Full, credential, state, *success);
      },
      [this, failure](const AuthorizationError& error) {
        if (*failure) (*failure)(IsCanceled(error));
        HandleError(error.code);
        logger().Debug("Login Error: {0} {1} {2} {3}", error.localizedDescription, error.code, error.domain,
                       error.localizedFailureReason);
      });
}

void AppleSignInService::OnLoginSuccess(LoginKind kind, const Credential& credential, const std::string& sentState,
                                        const std::function<void()>& success) {
  if (!credential.isAppleIdCredential || credential.state != sentState) {
    logger().Debug(std::string(kind == LoginKind::Quick ? "State is not valid that received by Quick Login. State: "
                                                        : "State is not valid that received by Login. State: ") +
                   credential.state.value_or(std::string()));
    return;
  }
  _self = AppleUser{credential.user, ConcatenatedName(credential.fullName), credential.email};
  if (success) success();
  logger().Debug("Login Complete");
  _persistencyService->SetBool(Consts::AppleBoundKey, true);
  _onLoggedIn.Raise(*this, AppleSignInLoginEventArgs{credential});
  logger().Debug(kind == LoginKind::Quick ? "Quick Login Success" : "Login Success");
}

void AppleSignInService::HandleError(std::optional<std::int32_t> authorizationErrorCode) {
  logger().Error("There was an error in Apple Adapter Service");
  _persistencyService->SetBool(Consts::AppleBoundKey, false);
  if (_onError.Count() == 0) return;
  const AppleSignInErrors error = authorizationErrorCode ? ToInternalError(*authorizationErrorCode) : AppleSignInErrors::Unknown;
  _onError.Raise(*this, AppleSignInErrorEventArgs{error, GetDescription(error)});
}

void AppleSignInService::Logout(std::function<void()> success, std::function<void()>) {
  logger().Debug("Logout");
  _persistencyService->SetBool(Consts::AppleBoundKey, false);
  _onLoggedOut.Raise(*this);
  if (success) success();
}

void AppleSignInService::GetIdCredentialState(StateSuccess success, std::function<void()> failure) {
  const std::string userId = _self ? _self->UserId : std::string();
  logger().Debug("GetIdCredentialState UserID: " + userId);
  if (userId.empty() || !IsInitialized()) {
    if (failure) failure();
    return;
  }
  _authManager->GetCredentialState(
      userId,
      [success](stavo::AppleAuth::CredentialState state) {
        if (success) success(state);
      },
      [failure](const AuthorizationError&) {
        if (failure) failure();
      });
}

bool AppleSignInService::IsBound() { return _persistencyService->GetBool(Consts::AppleBoundKey, false); }

bool AppleSignInService::IsSupported() const { return stavo::AppleAuth::AppleAuthManager::IsCurrentPlatformSupported(); }

MigrationTokenStore& AppleSignInService::TokenStore() {
  if (!_tokenStore) {
    _tokenStore.emplace(_persistencyService.Get(),
                        std::make_shared<Core::Crypto::TokenRecordProtection>(stavo::Application::persistentDataPath()));
  }
  return *_tokenStore;
}

bool AppleSignInService::IsPublisherMigrationAuthTokenValid() {
  _publisherMigrationAuthToken = TokenStore().Load();
  if (!_publisherMigrationAuthToken || _publisherMigrationAuthToken->empty()) return false;
  const std::string& token = *_publisherMigrationAuthToken;
  const std::size_t first = token.find('.');
  const std::size_t second = first == std::string::npos ? std::string::npos : token.find('.', first + 1);
  if (second == std::string::npos || token.find('.', second + 1) != std::string::npos) return false;
  std::string payloadText;
  try {
    const std::vector<std::uint8_t> bytes = sys::FromBase64Url(std::string_view(token).substr(first + 1, second - first - 1));
    payloadText.assign(bytes.begin(), bytes.end());
  } catch (...) {
    logger().Error("An exception occurred while converting the JwtPayload from Publisher Migration Token API",
                   std::current_exception());
    return false;
  }
  try {
    return NowUnixSeconds() < ExpiryOf(nlohmann::json::parse(payloadText));
  } catch (...) {
    logger().Error("An exception occurred while deserializing the JwtPayload from Publisher Migration Token API",
                   std::current_exception());
    return false;
  }
}

std::vector<std::string> AppleSignInService::Audience() const {
  std::vector<std::string> audience;
  if (Core::Context::GetInstance().TryGet(Consts::Context::Name, Consts::Context::KeyPublisherMigrationAudience, audience)) {
    return audience;
  }
  return {std::string(Consts::PublisherMigration::DefaultAudience)};
}

void AppleSignInService::PublisherMigrationAuthenticate(std::function<void(const std::string& token)> success,
                                                        std::function<void()> error) {
  const AuthenticateRequest request(_userService->GetUserId(), std::string(Consts::PublisherMigration::SdkVersion), Audience());
  const std::weak_ptr<AppleSignInService*> alive = _alive;
  _publisherMigrationAdapter->Authenticate(
      request,
      [alive, success, error](std::shared_ptr<AuthenticateResponse> response) {
        const auto self = alive.lock();
        if (!self || !*self) return;
        if (!response || !response->Validate()) {
          if (error) error();
          return;
        }
        (*self)->_publisherMigrationAuthToken = response->Token;
        (*self)->TokenStore().Save(response->Token);
        if (success) success(response->Token);
      },
      [alive, error](std::shared_ptr<Core::Network::RestErrorResponse>) {
        const auto self = alive.lock();
        if (self && *self && error) error();
      },
      true);
}

void AppleSignInService::WithValidToken(std::function<void(const std::string& token)> send, std::function<void()> error) {
  if (IsPublisherMigrationAuthTokenValid()) {
    send(*_publisherMigrationAuthToken);
    return;
  }
  PublisherMigrationAuthenticate(std::move(send), std::move(error));
}

namespace {

// The answer of a transfer call: its transfers when it validates, the error callback otherwise.
template <class TResponse>
RestConsts::InternalSuccessHandler<TResponse> TransfersAnswer(IAppleSignInService::TransfersSuccess success,
                                                              std::function<void()> error) {
  return [success = std::move(success), error = std::move(error)](std::shared_ptr<TResponse> response) {
    if (!response || !response->Validate()) {
      if (error) error();
      return;
    }
    if (success) success(SIWATransferEventArgs{response->Transfers.value_or(std::vector<SIWATransfer>{})});
  };
}

RestConsts::InternalErrorHandler TransfersError(std::function<void()> error) {
  return [error = std::move(error)](std::shared_ptr<Core::Network::RestErrorResponse>) {
    if (error) error();
  };
}

}  // namespace

void AppleSignInService::GetSIWATransfersForUser(TransfersSuccess successCallback, std::function<void()> errorCallback) {
  WithValidToken(
      [this, successCallback, errorCallback](const std::string& token) {
        const GetSIWATransfersRequest request(_userService->GetUserId(), std::string(Consts::PublisherMigration::SdkVersion),
                                              token, Audience());
        _publisherMigrationAdapter->GetSIWATransfersForUser(
            request, TransfersAnswer<GetSIWATransfersResponse>(successCallback, errorCallback),
            TransfersError(errorCallback), false);
      },
      errorCallback);
}

void AppleSignInService::CompleteSIWATransfersForUser(TransfersSuccess successCallback,
                                                      std::function<void()> errorCallback) {
  WithValidToken(
      [this, successCallback, errorCallback](const std::string& token) {
        const CompleteSIWATransfersRequest request(_userService->GetUserId(),
                                                   std::string(Consts::PublisherMigration::SdkVersion), token, Audience());
        _publisherMigrationAdapter->CompleteSIWATransfersForUser(
            request, TransfersAnswer<CompleteSIWATransfersResponse>(successCallback, errorCallback),
            TransfersError(errorCallback), false);
      },
      errorCallback);
}

}  // namespace TovelGames::Framework::Services::Social::AppleSignIn
