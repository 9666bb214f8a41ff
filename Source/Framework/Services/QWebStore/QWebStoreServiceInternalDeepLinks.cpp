// The shop's links in the client's working part: settings, the pending slot, offering, processing and
// failing.
#include <exception>
#include <utility>

#include "Base/Exception.h"
#include "Sdk/Core/Net/UriParts.h"
#include "Sdk/Core/Web/HttpUtility.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Errors/TVException.h"
#include "Source/Framework/Services/QWebStore/QWebStoreServiceConsts.h"
#include "Source/Framework/Services/QWebStore/QWebStoreServiceInternal.h"
#include "Source/Framework/Services/QWebStore/WebStoreLinks.h"

namespace TovelGames::Framework::Services::QWebStore {
namespace {

namespace Keys = QWebStoreServiceConsts::Context;
constexpr std::int32_t kSettingsMissing = 60400005;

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
  const auto& context = Core::Context::GetInstance();
  Require(context.HasContext(Keys::Name), "Context is required");
  std::string appId;
  if (context.TryGet(Keys::Name, Keys::QalviAppId, appId) && !Trimmed(appId).empty()) _qalviAppId = Trimmed(appId);
  context.TryGet(Keys::Name, Keys::Host, _deepLinks);
  context.TryGet(Keys::Name, Keys::DoNotInvokeDeepLinkReceivedEventUntilPublicServiceApiCall,
                 _skipDeepLinkReceivedEventUntilFirstPublicApiCall);
  context.TryGet(Keys::Name, Keys::WhiteListedUrlRedirectParameters, _whiteListedUrlRedirectParameters);
  _readyForReceivedEvent = !_skipDeepLinkReceivedEventUntilFirstPublicApiCall;
  _platformLayer.Initialize();
  _platformSubscription = _platformLayer.OnDeepLinkReceived.Subscribe(
      [this](const PlatformLayerDeepLinkReceivedEventArgs& args) { AcceptDeepLink(args.Url, false); });
  _initialized = true;
  Validate();
  // Taken in only now that the client is complete: a game that processes it at once must not fail
  // for want of a part still being set up, which would lose the visit.
  if (const auto launchUrl = _platformLayer.GetColdBootDeepLink()) AcceptDeepLink(*launchUrl, false);
}

void QWebStoreServiceInternal::Validate() const {
  Require(Core::Context::GetInstance().HasContext(Keys::Name), "Context is required");
  Require(_playerDataProvider != nullptr, "Player Data Provider is required");
  Require(!_qalviAppId.empty(), "Qalvi App Id is not configured via Context.");
  Require(!_deepLinks.empty(), "DeepLinks are not configured via Context.");
}

void QWebStoreServiceInternal::MarkReady() {
  if (_readyForReceivedEvent) return;
  _readyForReceivedEvent = true;
  _logger.Debug("From now on, OnDeepLinkReceived event will get invoked.");
}

bool QWebStoreServiceInternal::HasPendingDeepLink() {
  MarkReady();
  return _pendingDeepLinkUrlWrapper != nullptr;
}

std::optional<std::string> QWebStoreServiceInternal::GetPendingDeepLinkUrl() {
  MarkReady();
  if (!_pendingDeepLinkUrlWrapper) return std::nullopt;
  return _pendingDeepLinkUrlWrapper->Url;
}

void QWebStoreServiceInternal::ProcessPendingDeepLink(Completer completer, bool retryOnce) {
  MarkReady();
  if (!_pendingDeepLinkUrlWrapper) {
    _logger.Debug("No pending deep link at the moment.");
    if (completer) completer(false);
    return;
  }
  ProcessAndComplete(std::exchange(_pendingDeepLinkUrlWrapper, nullptr), retryOnce, std::move(completer));
}

sys::Task<> QWebStoreServiceInternal::ProcessAndComplete(std::shared_ptr<const DeepLinkUrlWrapper> wrapper,
                                                         bool retryOnce, Completer completer) {
  const auto self = shared_from_this();
  bool finished = true;
  try {
    co_await ProcessDeepLinkAsync(std::move(wrapper), retryOnce);
  } catch (const std::exception& error) {
    _logger.Error(std::string("Deep link processing has ended with an exception: ") + error.what());
    finished = false;
  }
  if (completer) completer(finished);
}

void QWebStoreServiceInternal::AcceptDeepLink(const std::string& url, bool isSimulation) {
  if (!IsDeepLinkValid(url, _deepLinks)) {
    _logger.Warn("DeepLink cannot be added to be process due to empty string for WebStore.");
    return;
  }
  EnqueueDeepLink(url, isSimulation);
  if (!_readyForReceivedEvent) {
    _logger.Debug("WebStore has skipped the deep link until a public service api call due to Context option.");
    return;
  }
  auto wrapper = std::exchange(_pendingDeepLinkUrlWrapper, nullptr);
  if (OnDeepLinkReceived.Count() == 0) return;
  auto token = std::make_shared<QWebStoreDeepLinkProcessToken>(shared_from_this(), wrapper);
  OnDeepLinkReceived.Raise(QWebStoreDeepLinkReceivedEventArgs{std::move(wrapper), std::move(token)});
}

void QWebStoreServiceInternal::EnqueueDeepLink(const std::string& url, bool isSimulation) {
  _logger.Debug("Added a Deep Link in pending state for WebStore: " + MaskToken(url));
  _pendingDeepLinkUrlWrapper = std::make_shared<const DeepLinkUrlWrapper>(DeepLinkUrlWrapper{url, isSimulation});
}

sys::Task<> QWebStoreServiceInternal::ProcessDeepLinkAsync(std::shared_ptr<const DeepLinkUrlWrapper> wrapper,
                                                           bool retryOnce) {
  const auto self = shared_from_this();
  _logger.Debug("DeepLink Processing Url: {0}", MaskToken(wrapper->ToString()));
  bool canRecover = false;
  Validate();
  if (!IsDeepLinkValid(wrapper->Url, _deepLinks)) {
    _logger.Debug("DeepLink url is not found in the handling list for WebStore.");
    co_return;
  }
  std::exception_ptr failure;
  try {
    const auto parts = Qalvi::Core::Net::TryParseUri(wrapper->Url).value();
    const std::string storeOpen = std::string(QWebStoreServiceConsts::WebStorePrefix::StoreOpen) + _qalviAppId;
    const std::string storeReturn = std::string(QWebStoreServiceConsts::WebStorePrefix::ReturnStore) + _qalviAppId;
    if (parts.path.starts_with(storeOpen)) {
      SetProgressState(DeepLinkProgressState::StoreOpen);
      const auto query = Qalvi::Core::Util::HttpUtility::ParseQueryString(parts.query);
      const std::string trackId = query.Get("zt").value_or("");
      if (trackId.empty()) {
        FailDeepLinkProcess(wrapper, "Unrecoverable error. Missing parameter: trackID", nullptr, false);
        co_return;
      }
      const std::string deviceId = query.Get("duuid").value_or("");
      if (deviceId.empty()) {
        FailDeepLinkProcess(wrapper, "Unrecoverable error. Missing parameter: duuid", nullptr, false);
        co_return;
      }
      canRecover = !retryOnce;
      const WebstoreUrlParam identity = co_await GetQJwtTokenAndQidAsync();
      if (!identity.QToken) {
        FailDeepLinkProcess(wrapper, "QJwtToken retrieval has failed.", nullptr, canRecover);
        co_return;
      }
      if (identity.Qid.empty()) {
        FailDeepLinkProcess(wrapper, "Qid retrieval has failed.", nullptr, canRecover);
        co_return;
      }
      const LocalizationInfo localization = FetchLocalizationInfo();
      const GatewayValues values{identity.Qid,         localization.Locale,
                                 localization.Iso3Currency, localization.Iso3CountryCode,
                                 trackId,              deviceId,
                                 identity.QToken->GetAuthorizationHeaderValue()};
      const std::string gatewayUrl =
          BuildGatewayUrl(parts, values, query, GetWhiteListedUrlRedirectParameters(_whiteListedUrlRedirectParameters));
      SetProgressState(DeepLinkProgressState::None);
      _platformLayer.OpenURL(gatewayUrl);
    } else if (parts.path.starts_with(storeReturn)) {
      _logger.Debug("Return store is handled");
      SetProgressState(DeepLinkProgressState::ReturnStore);
      // The CRM side delivers what was bought when the app resumes; the visit ends here.
      SetProgressState(DeepLinkProgressState::None);
    } else {
      _logger.Warn("Ignoring unrecognized URL: " + MaskToken(wrapper->ToString()));
    }
  } catch (const std::exception&) {
    failure = std::current_exception();
  }
  if (failure) {
    FailDeepLinkProcess(wrapper,
                        "Error processing deep link URL: " + MaskToken(wrapper->ToString()) + "\n Message:" +
                            sys::ExceptionMessage(failure),
                        failure, canRecover);
  }
}

void QWebStoreServiceInternal::FailDeepLinkProcess(const std::shared_ptr<const DeepLinkUrlWrapper>& wrapper,
                                                   const std::string& message, std::exception_ptr exception,
                                                   bool canRecover) {
  SetProgressState(DeepLinkProgressState::None);
  const std::string text = message.empty() ? "DeepLink has been failed with an unknown error." : message;
  if (exception) {
    _logger.Error(text, exception);
  } else {
    _logger.Error(text);
  }
  if (OnDeepLinkProcessFailed.Count() == 0) return;
  auto retry = canRecover ? std::make_shared<QWebStoreDeepLinkRetryToken>(shared_from_this(), wrapper) : nullptr;
  OnDeepLinkProcessFailed.Raise(QWebStoreDeepLinkProcessFailedEventArgs{wrapper, std::move(retry)});
}

void QWebStoreServiceInternal::SetProgressState(DeepLinkProgressState state) {
  if (state == _deepLinkProgressState) return;
  _deepLinkProgressState = state;
  Validate();
  if (state == DeepLinkProgressState::None) {
    DropPlayerDataCache();
    _logger.Debug("DeepLinkProgressState has changed to: {0} and caches are revoked.", std::string(StateName(state)));
  } else {
    _logger.Debug("DeepLinkProgressState has changed to: {0}", std::string(StateName(state)));
  }
}

}  // namespace TovelGames::Framework::Services::QWebStore
