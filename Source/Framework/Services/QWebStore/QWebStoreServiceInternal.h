#pragma once
// The web store client's working part: the shop's links from the platform to the opened gateway, the
// player's data for one shop visit, the shop's localisation, the identity step that gathers the Qid
// and the maker's JWT, leaves a temporary copy of the player at the maker's proxy and then takes the
// parent company's JWT, and direct authentication. It keeps the CRM state listener's "WEB_STORE" source
// switched off while a shop visit is under way, so that the listener collects the shop's gifts only
// once the player is back. Main thread: every await continues on it. Owned through std::shared_ptr; a
// step in flight keeps it alive. The services it is given are shared with the service container.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base/Tasks/Task.h"
#include "Source/Framework/Core/Network/UnifiedRest/URApiInternalAbstract.h"
#include "Source/Framework/Services/CRM/CRMStateListenerService.h"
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
#include "Source/Framework/Services/User/IUserService.h"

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
  void SetUserService(std::shared_ptr<User::IUserService> userService) { _userService = std::move(userService); }
  // Reads the install's user id from the user service again.
  void SetTorvaneId();
  // Where the upload's client facts come from: the running application and its analytics session
  // unless a test gives fixed ones.
  void SetClientDataSource(std::function<Objects::ClientData()> clientData) { _clientData = std::move(clientData); }

  // Handlers may subscribe from any thread; the events are raised on the main thread.
  sys::Event<const QWebStoreDeepLinkReceivedEventArgs&> OnDeepLinkReceived;
  sys::Event<const QWebStoreDeepLinkProcessFailedEventArgs&> OnDeepLinkProcessFailed;
  sys::Event<const QWebStoreDirectAuthProcessFailedEventArgs&> OnDirectAuthenticationProcessFailed;

  // Reads the settings of "ctx/qwebstoreservice", starts hearing the platform's links, registers
  // "WEB_STORE" with the CRM state listener (loading one when none is registered), switches it on
  // unless links are held back and, last, takes in the link the app was launched with.
  // Core::TVException 60400004 for a missing service, 60400005 for a missing setting or part; a start
  // that fails keeps no source registered and hears no link.
  void Initialize();
  // Core::TVException 60400004 naming this part when the user service, the proxy or the Qid service is
  // missing or not registered; 60400005 naming the first missing setting or part.
  void Validate() const;
  // Takes "WEB_STORE" out of the CRM state listener and stops hearing the platform's links.
  void Dispose();

  // These three make the client ready first (links held back are offered from then on).
  bool HasPendingDeepLink();
  std::optional<std::string> GetPendingDeepLinkUrl();
  // Processes the pending link; the completer hears false at once when there is none.
  void ProcessPendingDeepLink(Completer completer = nullptr, bool retryOnce = false);

  // A link from the platform or a simulation: kept when valid, then offered unless held back.
  void AcceptDeepLink(const std::string& url, bool isSimulation);
  void EnqueueDeepLink(const std::string& url, bool isSimulation);
  // Processes the wrapper at once, without the pending slot; the completer hears whether processing
  // ended without an exception.
  void ProcessDeepLink(std::shared_ptr<const DeepLinkUrlWrapper> wrapper, Completer completer, bool retryOnce);
  sys::Task<> ProcessDeepLinkAsync(std::shared_ptr<const DeepLinkUrlWrapper> wrapper, bool retryOnce);
  void FailDeepLinkProcess(const std::shared_ptr<const DeepLinkUrlWrapper>& wrapper, const std::string& message,
                           std::exception_ptr exception, bool canRecover);

  // After a return link: a simulated one hands the game's gift handler ("redeemgiftimpl" of
  // "ctx/crmservice") three test gifts; a real one leaves the delivery to the CRM state listener. Then
  // the completer runs.
  void CheckPurchaseReceived(const std::function<void()>& completer, bool isSimulation);
  // Test entry points: a simulated shop-open link taken in as if the platform gave it, and a simulated
  // return link processed at once. Their host is QWebStoreServiceConsts::Simulation::Host, which "Host"
  // must list for them to be taken.
  void SimulateBounce();
  void SimulatePurchaseCompleted();

  // Opens the shop's gateway on `landing` for the player, after the identity step; one at a time (a
  // second call while one runs only warns). The completer hears whether it ended without an exception.
  void DirectAuthentication(const std::string& landing, Completer completer = nullptr);
  sys::Task<> DirectAuthenticationAsync(std::string landing);
  // The setting "DirectAuthLink" when it is a text; none otherwise.
  std::optional<std::string> GetDirectAuthLink() const;

  DeepLinkProgressState GetProgressState() const { return _deepLinkProgressState; }
  // Validates unless the state stays. StoreOpen switches "WEB_STORE" off; ReturnStore and None switch it
  // on; None also ends the visit's player data.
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
  std::shared_ptr<User::IUserService> _userService;
  std::shared_ptr<const PlayerData> _playerDataCache;
  std::optional<std::string> _qid;
  std::string _torvaneId;
  std::string _qalviAppId;
  std::vector<std::string> _deepLinks;
  std::vector<std::string> _whiteListedUrlRedirectParameters;
  bool _skipDeepLinkReceivedEventUntilFirstPublicApiCall = false;
  bool _readyForReceivedEvent = true;
  bool _isProcessInDirectAuth = false;
  DeepLinkProgressState _deepLinkProgressState = DeepLinkProgressState::None;
  std::shared_ptr<const DeepLinkUrlWrapper> _pendingDeepLinkUrlWrapper;
  std::optional<CRM::CRMStateListenerService::Controller> _serviceStateController;
  StavoPlatformLayer _platformLayer;
  sys::SubscriptionId _platformSubscription = 0;

  // The services and parts every stage needs (the first stage of Validate).
  void ValidateParts() const;
  void MarkReady();
  void InitializePlatformLayer();
  void DisposePlatformLayer();
  void RegisterServiceState();
  void UnregisterServiceState();
  void FailDirectAuthProcess(const std::string& url, const std::string& message, std::exception_ptr exception);
  std::function<Objects::ClientData()> _clientData = [] { return Objects::ClientData(); };
};

}  // namespace TovelGames::Framework::Services::QWebStore
