#pragma once
// The web store client's working part: the player's data for one shop visit, the shop's localisation,
// and the identity step that gathers the Qid and the maker's JWT, leaves a temporary copy of the player
// at the maker's proxy and then takes the parent company's JWT. Main thread: every await continues on
// it. Owned through std::shared_ptr; a step in flight keeps it alive. The services it is given are
// shared with the service container.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base/Tasks/Task.h"
#include "Source/Framework/Core/Network/UnifiedRest/URApiInternalAbstract.h"
#include "Source/Framework/Services/Common/Locale/CountryCodeProvider.h"
#include "Source/Framework/Services/PavixProxy/IPavixProxyService.h"
#include "Source/Framework/Services/QId/IQidService.h"
#include "Base/Event.h"
#include "Source/Framework/Services/QWebStore/DeepLinkTokens.h"
#include "Source/Framework/Services/QWebStore/DeepLinkUrlWrapper.h"
#include "Source/Framework/Services/QWebStore/LocalizationInfo.h"
#include "Source/Framework/Services/QWebStore/Objects/TemporaryUserData.h"
#include "Source/Framework/Services/QWebStore/PlatformLayer.h"
#include "Source/Framework/Services/QWebStore/PlayerData.h"
#include "Source/Framework/Services/QWebStore/WebstoreUrlParam.h"

namespace TovelGames::Framework::Services::QWebStore {

enum class DeepLinkProgressState { None = 0, StoreOpen = 1, ReturnStore = 2 };

class QWebStoreServiceInternal final : public Core::Network::URApiInternalAbstract,
                                       public std::enable_shared_from_this<QWebStoreServiceInternal> {
 public:
  using Completer = std::function<void(bool finishedWithoutException)>;
  using OnUploaded = std::function<void(const std::string& responseCode)>;
  using OnUploadFailed = std::function<void(const Core::Network::URApiError& error)>;

  // Null arguments are refused with sys::ArgumentNullException.
  QWebStoreServiceInternal(std::shared_ptr<IPlayerDataProvider> playerDataProvider,
                           std::shared_ptr<Common::Locale::ICountryCodeProvider> countryCodeProvider,
                           std::shared_ptr<Core::Network::IURApiAdapter> adapter);

  void SetQidService(std::shared_ptr<QId::IQidService> qidService) { _qidService = std::move(qidService); }
  void SetPavixProxyService(std::shared_ptr<PavixProxy::IPavixProxyService> pavixProxyService) {
    _pavixProxyService = std::move(pavixProxyService);
  }
  // The install's user id.
  void SetTorvaneId(std::string torvaneId) { _torvaneId = std::move(torvaneId); }
  // Where the upload's client facts come from: the running application and its analytics session
  // unless a test gives fixed ones.
  void SetClientDataSource(std::function<Objects::ClientData()> clientData) { _clientData = std::move(clientData); }

  // Handlers may subscribe from any thread; the events are raised on the main thread.
  sys::Event<const QWebStoreDeepLinkReceivedEventArgs&> OnDeepLinkReceived;
  sys::Event<const QWebStoreDeepLinkProcessFailedEventArgs&> OnDeepLinkProcessFailed;
  sys::Event<const QWebStoreDirectAuthProcessFailedEventArgs&> OnDirectAuthenticationProcessFailed;

  // Reads the settings of "ctx/qwebstoreservice", starts hearing the platform's links and, last, takes
  // in the link the app was launched with. Core::TVException 60400005 for missing settings.
  void Initialize();
  // Core::TVException 60400005 naming the first missing setting or part.
  void Validate() const;

  // These three make the client ready first (links held back are offered from then on).
  bool HasPendingDeepLink();
  std::optional<std::string> GetPendingDeepLinkUrl();
  // Processes the pending link; the completer hears false at once when there is none.
  void ProcessPendingDeepLink(Completer completer = nullptr, bool retryOnce = false);

  // A link from the platform or a simulation: kept when valid, then offered unless held back.
  void AcceptDeepLink(const std::string& url, bool isSimulation);
  void EnqueueDeepLink(const std::string& url, bool isSimulation);
  sys::Task<> ProcessDeepLinkAsync(std::shared_ptr<const DeepLinkUrlWrapper> wrapper, bool retryOnce);
  void FailDeepLinkProcess(const std::shared_ptr<const DeepLinkUrlWrapper>& wrapper, const std::string& message,
                           std::exception_ptr exception, bool canRecover);

  // Opens the shop's gateway on `landing` for the player, after the identity step; one at a time (a
  // second call while one runs only warns). The completer hears whether it ended without an exception.
  void DirectAuthentication(const std::string& landing, Completer completer = nullptr);
  sys::Task<> DirectAuthenticationAsync(std::string landing);
  // The setting "DirectAuthLink" when it is a text; none otherwise.
  std::optional<std::string> GetDirectAuthLink() const;

  DeepLinkProgressState GetProgressState() const { return _deepLinkProgressState; }
  // Validates unless the state stays; None ends the visit's player data.
  void SetProgressState(DeepLinkProgressState state);

  // The data kept for this visit, else the provider's, kept from now on. sys::InvalidOperationException
  // when the provider has none.
  std::shared_ptr<const PlayerData> GetPlayerData();
  // Ends the visit's data: the next GetPlayerData asks the provider again.
  void DropPlayerDataCache() { _playerDataCache.reset(); }
  LocalizationInfo FetchLocalizationInfo();

  // The Qid once had, else the Qid service's answer; none is not kept, so a later call asks again.
  sys::Task<std::optional<std::string>> GetQid();
  Objects::TemporaryUserData GetTemporaryUserData(const std::string& qid);
  // Either callback may be absent. The success callback gets the answer's "responseCode" as text (empty
  // when absent).
  void PostUserDataTemporary(const std::string& qid, std::shared_ptr<const Common::TJwtToken> tJwt,
                             OnUploaded onSuccess, OnUploadFailed onError);
  // Faults with Core::Network::URApiException when the upload fails.
  sys::Task<> PostUserDataTemporaryAsync(const std::string& qid, std::shared_ptr<const Common::TJwtToken> tJwt);
  // No Qid or no maker's JWT: no upload, no parent company's JWT. A failed upload faults the step.
  sys::Task<WebstoreUrlParam> GetQJwtTokenAndQidAsync();

 private:
  Core::Logging::Logger& _logger;
  std::shared_ptr<IPlayerDataProvider> _playerDataProvider;
  std::shared_ptr<Common::Locale::ICountryCodeProvider> _countryCodeProvider;
  std::shared_ptr<QId::IQidService> _qidService;
  std::shared_ptr<PavixProxy::IPavixProxyService> _pavixProxyService;
  std::shared_ptr<const PlayerData> _playerDataCache;
  std::optional<std::string> _qid;
  std::string _torvaneId;
  std::string _qalviAppId;
  std::vector<std::string> _deepLinks;
  std::vector<std::string> _whiteListedUrlRedirectParameters;
  bool _skipDeepLinkReceivedEventUntilFirstPublicApiCall = false;
  bool _readyForReceivedEvent = true;
  bool _initialized = false;
  bool _isProcessInDirectAuth = false;
  DeepLinkProgressState _deepLinkProgressState = DeepLinkProgressState::None;
  std::shared_ptr<const DeepLinkUrlWrapper> _pendingDeepLinkUrlWrapper;
  StavoPlatformLayer _platformLayer;
  sys::SubscriptionId _platformSubscription = 0;

  void MarkReady();
  void FailDirectAuthProcess(const std::string& url, const std::string& message, std::exception_ptr exception);
  sys::Task<> ProcessAndComplete(std::shared_ptr<const DeepLinkUrlWrapper> wrapper, bool retryOnce,
                                 Completer completer);
  std::function<Objects::ClientData()> _clientData = [] { return Objects::ClientData(); };
};

}  // namespace TovelGames::Framework::Services::QWebStore
