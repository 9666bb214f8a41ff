// The client's working part from start to disposal: its settings and links to other services, the two
// stages of validation, readiness, and the progress state it reports to the CRM state listener.
#include <exception>
#include <string>
#include <utility>

#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Errors/TVException.h"
#include "Source/Framework/Core/Services/ServiceUtils.h"
#include "Source/Framework/Services/Common/Pavix/PavixSettings.h"
#include "Source/Framework/Services/CRM/CRMServiceConsts.h"
#include "Source/Framework/Services/QWebStore/QWebStoreServiceConsts.h"
#include "Source/Framework/Services/QWebStore/QWebStoreServiceInternal.h"

namespace TovelGames::Framework::Services::QWebStore {
namespace {

namespace Keys = QWebStoreServiceConsts::Context;
constexpr std::int32_t kSettingsMissing = 60400005;
// The missing-dependency error names its source by this.
constexpr const char* kSource = "QWebStoreServiceInternal";

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

void Require(bool present, const std::string& message) {
  if (!present) throw Core::TVException(kSettingsMissing, "[" + std::to_string(kSettingsMissing) + "] " + message);
}

const char* StateName(DeepLinkProgressState state) {
  switch (state) {
    case DeepLinkProgressState::None: return "None";
    case DeepLinkProgressState::StoreOpen: return "StoreOpen";
    case DeepLinkProgressState::ReturnStore: return "ReturnStore";
  }
  return "";
}

}  // namespace

void QWebStoreServiceInternal::Initialize() {
  ValidateParts();
  const auto& context = Core::Context::GetInstance();
  std::string appId;
  if (context.TryGet(Keys::Name, Keys::QalviAppId, appId) && !Trimmed(appId).empty()) _qalviAppId = Trimmed(appId);
  context.TryGet(Keys::Name, Keys::Host, _deepLinks);
  context.TryGet(Keys::Name, Keys::DoNotInvokeDeepLinkReceivedEventUntilPublicServiceApiCall,
                 _skipDeepLinkReceivedEventUntilFirstPublicApiCall);
  context.TryGet(Keys::Name, Keys::WhiteListedUrlRedirectParameters, _whiteListedUrlRedirectParameters);
  _readyForReceivedEvent = !_skipDeepLinkReceivedEventUntilFirstPublicApiCall;
  SetTorvaneId();
  InitializePlatformLayer();
  RegisterServiceState();
  try {
    Validate();
  } catch (...) {
    // A start that fails leaves nothing behind: a source left registered and switched off would keep
    // the listener from collecting any source's gifts.
    UnregisterServiceState();
    DisposePlatformLayer();
    throw;
  }
  if (_readyForReceivedEvent) _serviceStateController->Enable();
  // Taken in only now that the client is complete: a game that processes it at once must not fail
  // for want of a part still being set up, which would lose the visit.
  if (const auto launchUrl = _platformLayer.GetColdBootDeepLink()) AcceptDeepLink(*launchUrl, false);
}

void QWebStoreServiceInternal::SetTorvaneId() {
  if (_userService) _torvaneId = Common::TPavixParamManager::GetUserId(*_userService);
}

void QWebStoreServiceInternal::InitializePlatformLayer() {
  _platformLayer.Initialize();
  _platformSubscription = _platformLayer.OnDeepLinkReceived.Subscribe(
      [this](const PlatformLayerDeepLinkReceivedEventArgs& args) { AcceptDeepLink(args.Url, false); });
}

void QWebStoreServiceInternal::DisposePlatformLayer() {
  _platformLayer.OnDeepLinkReceived.Unsubscribe(std::exchange(_platformSubscription, 0));
  _platformLayer.Dispose();
}

void QWebStoreServiceInternal::RegisterServiceState() {
  const auto listener =
      Core::ServiceUtils::LoadDependency<CRM::CRMStateListenerService, CRM::CRMStateListenerService>();
  if (!listener) return;
  _serviceStateController = listener->RegisterSourceType(
      std::string(CRM::CRMServiceConsts::SourceType::WebStore), [weak = weak_from_this()] {
        const auto self = weak.lock();
        if (!self) return;
        // Runs inside the CRM service's answer: a validation that fails now must not escape into it.
        try {
          self->SetProgressState(DeepLinkProgressState::None);
        } catch (const std::exception& error) {
          self->_logger.Error(std::string("The progress state could not be reset: ") + error.what());
        }
      });
}

void QWebStoreServiceInternal::UnregisterServiceState() {
  if (!_serviceStateController) return;
  const Core::ServiceLocator& locator = Core::ServiceLocator::Instance();
  if (locator.HasService<CRM::CRMStateListenerService>()) {
    locator.GetService<CRM::CRMStateListenerService>()->UnregisterSourceType(_serviceStateController->SourceType());
  }
  _serviceStateController.reset();
}

void QWebStoreServiceInternal::Dispose() {
  // Unregistered rather than only switched off: a source switched off for good would keep the
  // listener from collecting any other source's gifts.
  UnregisterServiceState();
  DisposePlatformLayer();
}

void QWebStoreServiceInternal::ValidateParts() const {
  Core::ServiceUtils::CheckPreloadedDependency(_userService, kSource);
  Core::ServiceUtils::CheckPreloadedDependency(_pavixProxyService, kSource);
  Core::ServiceUtils::CheckPreloadedDependency(_qidService, kSource);
  Require(Core::Context::GetInstance().HasContext(Keys::Name), "Context is required");
  Require(_playerDataProvider != nullptr, "Player Data Provider is required");
}

void QWebStoreServiceInternal::Validate() const {
  ValidateParts();
  Require(!_qalviAppId.empty(), "Qalvi App Id is not configured via Context.");
  Require(!_deepLinks.empty(), "DeepLinks are not configured via Context.");
  Require(_serviceStateController.has_value(), "Service state controller is required");
}

void QWebStoreServiceInternal::MarkReady() {
  if (_readyForReceivedEvent) return;
  _readyForReceivedEvent = true;
  _logger.Debug("From now on, OnDeepLinkReceived event will get invoked.");
  if (_serviceStateController) _serviceStateController->Enable();
}

void QWebStoreServiceInternal::SetProgressState(DeepLinkProgressState state) {
  if (state == _deepLinkProgressState) return;
  _deepLinkProgressState = state;
  Validate();
  switch (state) {
    case DeepLinkProgressState::StoreOpen:
      _serviceStateController->Disable();
      _logger.Debug("DeepLinkProgressState has changed to: {0}", std::string(StateName(state)));
      break;
    case DeepLinkProgressState::ReturnStore:
      _serviceStateController->Enable();
      _logger.Debug("DeepLinkProgressState has changed to: {0}", std::string(StateName(state)));
      break;
    case DeepLinkProgressState::None:
      _serviceStateController->Enable();
      DropPlayerDataCache();
      _logger.Debug("DeepLinkProgressState has changed to: {0} and caches are revoked.", std::string(StateName(state)));
      break;
  }
}

}  // namespace TovelGames::Framework::Services::QWebStore
