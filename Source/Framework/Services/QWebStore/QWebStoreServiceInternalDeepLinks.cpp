// The shop's links in the client's working part: the pending slot, offering, processing, failing, the
// return from the shop and the simulated links.
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Base/Exception.h"
#include "Sdk/Core/Net/UriParts.h"
#include "Sdk/Core/Web/HttpUtility.h"
#include "Source/Framework/Services/CRM/CRMServiceConsts.h"
#include "Source/Framework/Services/CRM/Data/RedeemGiftData.h"
#include "Source/Framework/Services/CRM/Interfaces/ICRMServiceRedeemGift.h"
#include "Source/Framework/Services/QWebStore/QWebStoreServiceConsts.h"
#include "Source/Framework/Services/QWebStore/QWebStoreServiceInternal.h"
#include "Source/Framework/Services/QWebStore/WebStoreLinks.h"

namespace TovelGames::Framework::Services::QWebStore {
namespace {

using CRM::Data::RedeemGiftData;

// What a simulated return hands the game's gift handler.
std::vector<RedeemGiftData> SimulatedGifts() {
  // All three gifts carry the WebStore source type, the one RegisterServiceState registers this
  // client under.
  const std::string waiting(CRM::CRMServiceConsts::Api::RedeemGiftStatus::Waiting);
  const std::string webStore(CRM::CRMServiceConsts::SourceType::WebStore);
  return {RedeemGiftData("15102", 1, "hollowmere_webstore_item1", waiting, webStore, ""),
          RedeemGiftData("15103", 3, "hollowmere_webstore_item2", waiting, webStore, ""),
          RedeemGiftData("15104", 2, "hollowmere_webstore_item3", waiting, webStore, "")};
}

// Nothing is put between the parts, so the prefix has to bring its own leading slash. Prefix and
// app id are joined just as ProcessDeepLinkAsync joins them for its path test, which is why a
// simulated link is recognised there.
std::string SimulationLink(std::string_view prefix, const std::string& appId) {
  return "https://" + std::string(QWebStoreServiceConsts::Simulation::Host) + std::string(prefix) + appId;
}

}  // namespace

// Not a plain query: MarkReady ends the holding back of links, so from this call on AcceptDeepLink
// hands new ones to the event. A link already in the slot is not raised by that; the game takes it
// with ProcessPendingDeepLink.
bool QWebStoreServiceInternal::HasPendingDeepLink() {
  MarkReady();
  return _pendingDeepLinkUrlWrapper != nullptr;
}

std::optional<std::string> QWebStoreServiceInternal::GetPendingDeepLinkUrl() {
  MarkReady();
  if (!_pendingDeepLinkUrlWrapper) return std::nullopt;
  // The link stays in the slot, so repeated calls give the same URL until it is processed or a
  // newer link replaces it.
  return _pendingDeepLinkUrlWrapper->Url;
}

void QWebStoreServiceInternal::ProcessPendingDeepLink(Completer completer, bool retryOnce) {
  MarkReady();
  if (!_pendingDeepLinkUrlWrapper) {
    _logger.Debug("No pending deep link at the moment.");
    if (completer) completer(false);
    return;
  }
  // The slot is emptied before the run starts, so a second call during the run completes with
  // false instead of processing the link twice. A run that fails does not put the link back; the
  // wrapper lives on in the retry token, if one is offered.
  ProcessDeepLink(std::exchange(_pendingDeepLinkUrlWrapper, nullptr), std::move(completer), retryOnce);
}

void QWebStoreServiceInternal::ProcessDeepLink(std::shared_ptr<const DeepLinkUrlWrapper> wrapper, Completer completer,
                                               bool retryOnce) {
  // The lambda captures nothing and takes all it needs as parameters, because those are kept in
  // the coroutine's frame while captures would die with the temporary closure. The shared pointer
  // keeps the client alive until the run ends.
  [](std::shared_ptr<QWebStoreServiceInternal> self, std::shared_ptr<const DeepLinkUrlWrapper> link, bool once,
     Completer done) -> sys::Task<> {
    bool finished = true;
    try {
      co_await self->ProcessDeepLinkAsync(std::move(link), once);
    } catch (const std::exception& error) {
      self->_logger.Error(std::string("Deep link processing has ended with an exception: ") + error.what());
      finished = false;
    }
    // False means that an exception escaped, such as a failed Validate. Failures reported through
    // FailDeepLinkProcess, and links that are ignored, still complete with true.
    if (done) done(finished);
  }(shared_from_this(), std::move(wrapper), retryOnce, std::move(completer));
}

void QWebStoreServiceInternal::AcceptDeepLink(const std::string& url, bool isSimulation) {
  // Checked before the slot is touched, so a refused link cannot push out a good one that is
  // waiting.
  if (!IsDeepLinkValid(url, _deepLinks)) {
    _logger.Warn("DeepLink cannot be added to be process due to empty string for WebStore.");
    return;
  }
  EnqueueDeepLink(url, isSimulation);
  // The link was stored first, so it simply stays in the slot until a public call asks for it.
  if (!_readyForReceivedEvent) {
    _logger.Debug("WebStore has skipped the deep link until a public service api call due to Context option.");
    return;
  }
  // Emptied before the event is raised: a handler that asks HasPendingDeepLink gets false and has
  // to use the link or the token from the arguments.
  auto wrapper = std::exchange(_pendingDeepLinkUrlWrapper, nullptr);
  if (OnDeepLinkReceived.Count() == 0) return;
  auto token = std::make_shared<QWebStoreDeepLinkProcessToken>(shared_from_this(), wrapper);
  OnDeepLinkReceived.Raise(QWebStoreDeepLinkReceivedEventArgs{std::move(wrapper), std::move(token)});
}

void QWebStoreServiceInternal::EnqueueDeepLink(const std::string& url, bool isSimulation) {
  _logger.Debug("Added a Deep Link in pending state for WebStore: " + MaskToken(url));
  // There is a single slot. If links A and B arrive before the game makes a call, only B is left
  // to process.
  _pendingDeepLinkUrlWrapper = std::make_shared<const DeepLinkUrlWrapper>(DeepLinkUrlWrapper{url, isSimulation});
}

sys::Task<> QWebStoreServiceInternal::ProcessDeepLinkAsync(std::shared_ptr<const DeepLinkUrlWrapper> wrapper,
                                                           bool retryOnce) {
  // Keeps the client alive across the co_await below, whoever started the run.
  const auto self = shared_from_this();
  _logger.Debug("DeepLink Processing Url: {0}", MaskToken(wrapper->ToString()));
  bool canRecover = false;
  // Outside the try block on purpose of the flow: an exception here raises no failure event but
  // reaches ProcessDeepLink, which logs it and completes with false.
  Validate();
  // Needed even though AcceptDeepLink checks too, since SimulatePurchaseCompleted comes here
  // without it. The gateway URL takes its host from this link and carries the player's token, so
  // this test keeps the token to configured hosts.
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
      // Switches the gift source off while the shop is being opened. Each way out of this branch
      // has to go back to None: FailDeepLinkProcess does so on failure, the call before OpenURL on
      // success.
      SetProgressState(DeepLinkProgressState::StoreOpen);
      const auto query = Qalvi::Core::Util::HttpUtility::ParseQueryString(parts.query);
      // A missing and an empty parameter are treated alike. The same link would lack it again on a
      // second run, so no retry is offered for this or for the device id.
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
      // From here on a failure may be passing, so a first run offers a retry. With retryOnce set
      // it stays false and the failure event carries a null retry token, which ends the chain.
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
      // Filled by position, and the members are all strings, so two swapped values would still
      // compile. Currency comes before country.
      const GatewayValues values{identity.Qid,         localization.Locale,
                                 localization.Iso3Currency, localization.Iso3CountryCode,
                                 trackId,              deviceId,
                                 identity.QToken->GetAuthorizationHeaderValue()};
      const std::string gatewayUrl =
          BuildGatewayUrl(parts, values, query, GetWhiteListedUrlRedirectParameters(_whiteListedUrlRedirectParameters));
      // Returning to None enables the gift source again and drops the player data cache before the
      // player leaves for the browser.
      SetProgressState(DeepLinkProgressState::None);
      _platformLayer.OpenURL(gatewayUrl);
    } else if (parts.path.starts_with(storeReturn)) {
      _logger.Debug("Return store is handled");
      SetProgressState(DeepLinkProgressState::ReturnStore);
      // A real return only runs the callback, so the state passes through ReturnStore to None at
      // once, which revokes the player data cache. The bare this is enough because the callback
      // runs before the call returns.
      CheckPurchaseReceived([this] { SetProgressState(DeepLinkProgressState::None); }, wrapper->IsSimulation);
    } else {
      _logger.Warn("Ignoring unrecognized URL: " + MaskToken(wrapper->ToString()));
    }
  } catch (const std::exception&) {
    failure = std::current_exception();
  }
  // canRecover still holds what the run had reached: false if the exception came before the
  // identity was asked for, otherwise the opposite of retryOnce.
  if (failure) {
    FailDeepLinkProcess(wrapper,
                        "Error processing deep link URL: " + MaskToken(wrapper->ToString()) + "\n Message:" +
                            sys::ExceptionMessage(failure),
                        failure, canRecover);
  }
}

// The common end of a failed run: resets the state, logs, then raises the event. The message goes
// to the log only; handlers get the link and, where canRecover allows it, a token to try again.
void QWebStoreServiceInternal::FailDeepLinkProcess(const std::shared_ptr<const DeepLinkUrlWrapper>& wrapper,
                                                   const std::string& message, std::exception_ptr exception,
                                                   bool canRecover) {
  // Done before the event, so handlers run with the gift source already enabled.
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

void QWebStoreServiceInternal::CheckPurchaseReceived(const std::function<void()>& completer, bool isSimulation) {
  if (isSimulation) {
    // Without a registered gift handler the simulated gifts are skipped, but the completer below
    // still runs.
    if (const auto handler = CRM::CRMServiceConsts::Config::RedeemGiftImplementation()) {
      handler->CompleteRedeem(SimulatedGifts());
    }
  }
  if (completer) completer();
}

// Takes the same road as a real link, including the pending slot and the event, so the simulation
// host must be among the configured hosts. The utm_source and meta values are there to be carried
// over to the gateway URL.
void QWebStoreServiceInternal::SimulateBounce() {
  namespace Simulation = QWebStoreServiceConsts::Simulation;
  AcceptDeepLink(SimulationLink(QWebStoreServiceConsts::WebStorePrefix::StoreOpen, _qalviAppId) +
                     "?duuid=" + std::string(Simulation::DeviceId) + "&zt=" + std::string(Simulation::TrackId) +
                     "&utm_source=" + std::string(Simulation::UtmSource) + "&meta=" + std::string(Simulation::Meta),
                 true);
}

// Goes straight to processing, past the pending slot and the received event. The host check still
// applies, and the simulation flag is what makes CheckPurchaseReceived hand out gifts.
void QWebStoreServiceInternal::SimulatePurchaseCompleted() {
  ProcessDeepLink(std::make_shared<const DeepLinkUrlWrapper>(DeepLinkUrlWrapper{
                      SimulationLink(QWebStoreServiceConsts::WebStorePrefix::ReturnStore, _qalviAppId), true}),
                  nullptr, false);
  _logger.Debug("[Simulation] get purchase list from CRM Service");
}

}  // namespace TovelGames::Framework::Services::QWebStore
