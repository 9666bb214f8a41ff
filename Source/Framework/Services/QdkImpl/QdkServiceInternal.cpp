/*
 * Builds the SDK's container from the app id and optional URLs in the context, and keeps its
 * service client logged in. Initialize must run before Login, which otherwise answers false. Login
 * either reports the existing session, joins a log-in in progress or starts RunLogin, which
 * fetches a JWT from the proxy and exchanges it for a session. The optional completion source
 * marks the running log-in and EndLogin clears it on every way out. An expiry reported by the
 * client discards the JWT and goes through Login again.
 */
#include "Source/Framework/Services/QdkImpl/QdkServiceInternal.h"

#include <array>
#include <exception>
#include <utility>

#include "Base/TextForm.h"
#include "Engine/Host/Engine.h"
#include "Sdk/Core/Lifecycle/IApplicationLifecycleProducer.h"
#include "Sdk/Core/Net/Modules/QdkDependencyCoreNetStavo.h"
#include "Sdk/Core/Platform/QdkDependencyCorePlatform.h"
#include "Sdk/Core/QLogger/Config.h"
#include "Sdk/Core/Qdk/Modules/QdkDependencyCoreUtilStavo.h"
#include "Sdk/Core/Qdk/QdkBuilder.h"
#include "Sdk/Core/Qdk/QdkInitializer.h"
#include "Sdk/Core/Qdk/QdkSettings.h"
#include "Sdk/Services/Common/Client/ServiceClientBase.h"
#include "Sdk/Services/Common/Modules/QdkDependencyServicesCommon.h"
#include "Sdk/Services/Common/Settings/ServicesSettings.h"
#include "Sdk/Services/Ulm/Modules/QdkDependencyServicesUlm.h"
#include "Source/Framework/Core/Errors/TVCoreErrors.h"
#include "Source/Framework/Core/Errors/TVExceptionHelper.h"
#include "Source/Framework/Core/Infra/ApplicationInfo.h"
#include "Source/Framework/Core/Threading/TaskExtension.h"
#include "Source/Framework/Services/Common/Pavix/PavixSettings.h"
#include "Source/Framework/Services/Common/Pavix/TPavixCommonConsts.h"
#include "Source/Framework/Services/QdkImpl/QdkController.h"
#include "Source/Framework/Services/QdkImpl/QdkServiceConsts.h"

namespace TovelGames::Framework::Services::QdkImpl {

using Qalvi::Core::Util::Qdk;
using Qalvi::Qdk::Services::Common::QalviServicesEnvironment;
using Qalvi::Qdk::Services::Common::ServiceClientBase;
using Qalvi::Qdk::Services::Common::ServicesSettings;

namespace {

// A base URL stored as text in "ctx/pavix"; none when it is not there.
std::optional<std::string> StoredHost(const Core::Context& context, std::string_view key) {
  std::string host;
  // An empty text counts as not set, so the default address stays in use.
  if (context.TryGet(Common::TPavixCommonConsts::Context::Name, key, host) && !host.empty()) return host;
  return std::nullopt;
}

}  // namespace

QdkServiceInternal::QdkServiceInternal() : _logger(Core::Logging::Logger::Factory::Create<QdkServiceInternal>()) {}

// The order matters: InitializeQalviAppId throws when the context is null, and InitializeQdk
// relies on that when it dereferences the context and uses the app id. The lifecycle and the
// subscription both need the finished container.
void QdkServiceInternal::Initialize() {
  InitializeQLogger();
  InitializeQalviAppId();
  InitializeQdk();
  InitializeQdkLifecycle();
  // The handler holds only a weak reference. A strong one would close a circle, as this object
  // owns the container whose client keeps the handler.
  std::weak_ptr<QdkServiceInternal> weak = weak_from_this();
  _qdk->Get<ServiceClientBase>()->SessionExpired().Subscribe([weak](ServiceClientBase&) {
    if (const auto self = weak.lock()) self->HandleSessionExpired();
  });
  _logger.Debug("Qdk initialized.");
}

void QdkServiceInternal::InitializeQLogger() const {
  using Qalvi::Core::QLogger::Config;
  const std::array<std::string, 2> lines{"/enable/warn/.*/console", "/enable/error/.*/console"};
  const auto loaded = Config::Load(lines);
  // A logger that cannot be configured does not stop the start; the SDK's current configuration
  // stays in place.
  if (!loaded.IsSuccessful) {
    _logger.Warn("Error loading configuration file: " +
                 sys::TextForm<decltype(loaded.Error)>::Format(loaded.Error, {}));
    return;
  }
  Config::SetCurrent(loaded.Config);
}

void QdkServiceInternal::InitializeQalviAppId() {
  // A missing context is treated like a missing app id, and both end in the same exception.
  const std::optional<std::string> appId =
      _context ? Common::TPavixParamManager::GetQAppId(*_context, nullptr) : std::nullopt;
  if (!appId || appId->empty()) {
    throw Core::TVExceptionHelper::CreateException(Core::TVCoreErrors::ServiceParametersAreNotSetInContext,
                                                   &typeid(QdkServiceInternal),
                                                   {sys::Object(std::string("QalviAppId"))});
  }
  _qalviAppId = *appId;
}

void QdkServiceInternal::InitializeQdk() {
  _logger.Debug("Initializing QDK...");
  Qdk::Builder builder(
      std::make_shared<Qalvi::Core::Util::QdkSettings>(_qalviAppId, Core::Infra::ApplicationInfo::Version()));
  builder.Register<Qalvi::Core::Net::Stavo::QdkDependencyCoreNetStavo>();
  builder.Register<Qalvi::Core::StavoUtil::QdkDependencyCoreUtilStavo>();
  builder.Register<Qalvi::Core::Platform::QdkDependencyCorePlatform>();
  builder.Register<Qalvi::Qdk::Services::Common::QdkDependencyServicesCommon>();
  builder.Register<Qalvi::Qdk::Services::ULM::QdkDependencyServicesUlm>();

  const std::optional<std::string> serviceUrl = StoredHost(*_context, QdkServiceConsts::KeyServiceUrl);
  const std::optional<std::string> externalUrl = StoredHost(*_context, QdkServiceConsts::KeyExternalServiceUrl);
  // The factory holds its own copies of the two URLs, so later changes in the context do not reach
  // the settings.
  builder.SetFactory<ServicesSettings>([serviceUrl, externalUrl](const Qdk::Initializer& init) {
    ServicesSettings::Builder settings;
    settings.QalviAppId(init.Get<Qalvi::Core::Util::QdkSettings>()->AppId)
        .ThreadDispatcher(init.Get<Qalvi::Core::Threading::ThreadDispatcherBase>())
        .QalviServicesEnvironment(QalviServicesEnvironment::GlobalAccelerator)
        .ServiceTimeoutTimeSpan(sys::TimeSpan::FromSeconds(30));
    // Only a deployment's (or a test's) own host replaces the global accelerator.
    if (serviceUrl) settings.QalviServiceUrl(*serviceUrl).AllowCustomServiceUrl(true);
    // Independent of the service URL: either override may be set alone.
    if (externalUrl) settings.QalviExternalServiceUrl(*externalUrl);
    return std::make_shared<ServicesSettings>(settings.Build());
  });
  _qdk = std::make_shared<Qalvi::Core::Util::Qdk>(builder.Build(true));
  _logger.Debug("Initialization of QDK completed.");
}

void QdkServiceInternal::InitializeQdkLifecycle() {
  stavo::Engine& engine = stavo::Engine::Current();
  // An existing object keeps the container it was given. On this path the new container's producer
  // is not started here and gets no callbacks from that object.
  if (engine.Find(QdkServiceConsts::LifecycleObjectName)) {
    _logger.Warn("QdkLifecycle has already initialized! Please contact with Infra team.");
    return;
  }
  auto object = engine.CreateObject(std::string(QdkServiceConsts::LifecycleObjectName));
  auto controller = object->AddComponent<QdkController>();
  // The producer is started before the controller learns of the container, so no frame or pause
  // can reach it ahead of Start.
  _qdk->Get<Qalvi::Core::Util::IApplicationLifecycleProducer>()->Start();
  controller->SetQdk(_qdk);
}

bool QdkServiceInternal::IsLoggedIn() const {
  // The flag is needed besides the session check, because the client may still hold a session
  // object after reporting its expiry. The cached token is set only by a successful log-in, so
  // before the first one the answer is false.
  if (!_qdk || _isSessionExpired || !_cachedQJwtToken || _cachedQJwtToken->IsExpired()) return false;
  return _qdk->Get<ServiceClientBase>()->Session() != nullptr;
}

sys::Task<bool> QdkServiceInternal::Login() {
  if (IsLoggedIn()) {
    _logger.Debug("Qdk is already logged in.");
    return sys::Task<>::FromResult(true);
  }
  // A second caller gets the task of the running log-in, so two calls in a row cause one JWT
  // request and both see its result.
  if (_qdkLoginTaskCompletionSource) {
    _logger.Warn("Login is already in progress. Waiting for original requests to conclude.");
    return _qdkLoginTaskCompletionSource->GetTask();
  }
  if (!_qdk || !_pavixProxyService) {
    _logger.Error("Qdk is not initialized; cannot log in.");
    return sys::Task<>::FromResult(false);
  }
  // The marker must be set before RunLogin starts, since RunLogin clears it at its end. Set
  // afterwards, a log-in that finished at once would leave it behind, and later callers would wait
  // on it.
  _qdkLoginTaskCompletionSource.emplace();
  return RunLogin(*_qdkLoginTaskCompletionSource);
}

// Takes the marker by value because EndLogin destroys the member while the marker is still needed
// to answer the waiters.
sys::Task<bool> QdkServiceInternal::RunLogin(sys::TaskCompletionSource<bool> marker) {
  // Keeps this object alive across the co_awaits, even if its owner lets go meanwhile.
  const std::shared_ptr<QdkServiceInternal> self = shared_from_this();
  try {
    const std::shared_ptr<const Common::QJwtToken> token = co_await _pavixProxyService->GetQJwtTokenAsync();
    if (!token) {
      EndLogin(marker, false);
      co_return false;
    }
    const std::shared_ptr<ServiceClientBase> client = _qdk->Get<ServiceClientBase>();
    _logger.Debug("QJWT obtained for the Qdk log-in.");
    const auto outcome = co_await client->SetSessionFromJwt(token->GetAuthorizationHeaderValue());
    if (!outcome.IsSuccessful()) {
      _logger.Error("Qdk Session has failed: {0}",
                    std::string(sys::EnumNames<decltype(outcome.ErrorValue())>::Name(outcome.ErrorValue())));
      EndLogin(marker, false);
      co_return false;
    }
    // Written only after the client accepted the JWT. A failed attempt leaves the expiry flag set,
    // so IsLoggedIn stays false and the next Login tries again.
    _cachedQJwtToken = token;
    _isSessionExpired = false;
    const auto session = client->Session();
    _logger.Debug("Qdk Session: {0}", session && session->Snid() ? session->Snid()->ToString() : std::string());
    EndLogin(marker, true);
    co_return true;
  } catch (...) {
    // Callers that joined get false, while the one that started the log-in gets the exception
    // itself.
    EndLogin(marker, false);
    throw;
  }
}

void QdkServiceInternal::EndLogin(sys::TaskCompletionSource<bool>& marker, bool loggedIn) {
  // Cleared before the result is set: a waiter that resumes at once and calls Login again must
  // start a new log-in, not join the finished one.
  _qdkLoginTaskCompletionSource.reset();
  marker.TrySetResult(loggedIn);
}

void QdkServiceInternal::HandleSessionExpired() {
  _logger.Warn("QDK Service session has expired.");
  // Set before Login is called, which could otherwise find the old session and token still good
  // and answer true without doing anything.
  _isSessionExpired = true;
  // The proxy would hand out the refused JWT again for the rest of its day; the new log-in needs a new one.
  if (_pavixProxyService) _pavixProxyService->DiscardQJwtToken();
  // No caller waits for this log-in. If one is already running, Login returns that one's task
  // instead of starting another.
  Core::TaskExtension::ContinueOnMainThread(Login(), _logger);
}

}  // namespace TovelGames::Framework::Services::QdkImpl
