/*
 * Gathers the player's identity and data for a shop visit and uploads them before the shop's token
 * is requested. GetQJwtTokenAndQidAsync drives the sequence: Qid, maker's JWT, upload, then the
 * parent company's JWT. The upload is built from the cached player data, the install's user id and
 * fresh client facts. Its callback form is wrapped as a task so that the sequence can await it.
 */
#include "Source/Framework/Services/QWebStore/QWebStoreServiceInternal.h"

#include <exception>
#include <utility>

#include "Base/Exception.h"
#include "Source/Framework/Core/Infra/ApplicationInfo.h"
#include "Source/Framework/Services/QWebStore/Objects/TPostTemporaryUserDataRequest.h"
#include "Source/Framework/Services/QWebStore/WebStoreLocalization.h"

namespace TovelGames::Framework::Services::QWebStore {
namespace {

template <class T>
std::shared_ptr<T> Required(std::shared_ptr<T> value, const char* name) {
  if (!value) throw sys::ArgumentNullException(name);
  return value;
}

}  // namespace

using Core::Network::URApiError;
using Core::Network::URApiException;
using Core::Network::URRequestOptionsFlags;
using Objects::TPostTemporaryUserDataRequest;
using Objects::TTemporaryUserResponse;

// The adapter is checked first because the base class is initialised before the fields; with
// several null arguments, the exception names the adapter.
QWebStoreServiceInternal::QWebStoreServiceInternal(
    std::shared_ptr<IPlayerDataProvider> playerDataProvider,
    std::shared_ptr<Common::Locale::ICountryCodeProvider> countryCodeProvider,
    std::shared_ptr<Core::Network::IURApiAdapter> adapter)
    : URApiInternalAbstract(Required(std::move(adapter), "adapter")),
      _logger(Core::Logging::Logger::Factory::Create("QWebStoreServiceInternal")),
      _playerDataProvider(Required(std::move(playerDataProvider), "playerDataProvider")),
      _countryCodeProvider(Required(std::move(countryCodeProvider), "countryCodeProvider")) {}

std::shared_ptr<const PlayerData> QWebStoreServiceInternal::GetPlayerData() {
  if (!_playerDataCache) {
    _playerDataCache = _playerDataProvider->GetPlayerData();
    // The cache is still null here, so a later call asks the provider again.
    if (!_playerDataCache) throw sys::InvalidOperationException("The player data provider has no player data.");
  }
  return _playerDataCache;
}

LocalizationInfo QWebStoreServiceInternal::FetchLocalizationInfo() {
  // The qualified name is needed: inside the class, the plain name finds this method, which takes
  // no arguments.
  return QWebStore::FetchLocalizationInfo(Core::Infra::ApplicationInfo::CurrentLocale(), *_countryCodeProvider,
                                          *GetPlayerData());
}

sys::Task<std::optional<std::string>> QWebStoreServiceInternal::GetQid() {
  // Holds the object for as long as the coroutine is suspended, since _qid is written after the
  // await.
  const auto self = shared_from_this();
  if (!_qid) {
    // Two calls made before the first answer arrives both ask the service; the later answer is the
    // one kept.
    std::optional<std::string> fetched = co_await _qidService->GetAsync();
    _qid = std::move(fetched);
  }
  co_return _qid;
}

Objects::TemporaryUserData QWebStoreServiceInternal::GetTemporaryUserData(const std::string& qid) {
  const auto player = GetPlayerData();
  Objects::UserData user{qid, _torvaneId, player->PlayerName(), {}};
  for (const PlayerVirtualCurrencyData& currency : player->VirtualCurrencies()) {
    // A VIP currency made with 120 and no display name is added as "vip", 120, "vip".
    user.Wallet.emplace_back(currency.Name(), currency.Quantity(), currency.LocalizedName());
  }
  // The client facts are asked for on each call, unlike the player data, which is cached for the
  // visit.
  return Objects::TemporaryUserData(std::move(user), _clientData());
}

void QWebStoreServiceInternal::PostUserDataTemporary(const std::string& qid,
                                                     std::shared_ptr<const Common::TJwtToken> tJwt,
                                                     OnUploaded onSuccess, OnUploadFailed onError) {
  Post<TPostTemporaryUserDataRequest, TTemporaryUserResponse>(
      std::make_shared<Objects::TemporaryUserData>(GetTemporaryUserData(qid)),
      [onSuccess = std::move(onSuccess)](std::shared_ptr<TTemporaryUserResponse> response) {
        // A code of 0 arrives as "0", which keeps it distinct from an absent code.
        if (onSuccess) onSuccess(response->ResponseCode ? std::to_string(*response->ResponseCode) : std::string());
      },
      [onError = std::move(onError)](const URApiError& error) {
        if (onError) onError(error);
      },
      URRequestOptionsFlags::None, std::move(tJwt));
}

sys::Task<> QWebStoreServiceInternal::PostUserDataTemporaryAsync(const std::string& qid,
                                                                 std::shared_ptr<const Common::TJwtToken> tJwt) {
  // Both callbacks and the returned task work on copies of this source, so the copies must share
  // one outcome.
  sys::TaskCompletionSource<void> outcome;
  // This method is not a coroutine: if the provider has no player data, the exception leaves this
  // call directly instead of faulting the returned task. The awaiting coroutine below sees a fault
  // either way.
  PostUserDataTemporary(
      qid, std::move(tJwt),
      [this, self = shared_from_this(), outcome](const std::string&) mutable {
        _logger.Debug("Data sending to Temporary Storage result in success.");
        outcome.SetResult();
      },
      [this, self = shared_from_this(), outcome](const URApiError& error) mutable {
        _logger.Error("Data couldn't send to Temporary Storage. Error Info: " + error.ErrorMessage);
        outcome.SetException(std::make_exception_ptr(URApiException(error)));
      });
  return outcome.GetTask();
}

sys::Task<WebstoreUrlParam> QWebStoreServiceInternal::GetQJwtTokenAndQidAsync() {
  const auto self = shared_from_this();
  // One await per statement: g++ 12 mis-destroys temporaries of an await inside a larger expression.
  const std::optional<std::string> knownQid = co_await GetQid();
  WebstoreUrlParam result;
  // An absent Qid and an empty one become the same empty text, so one test below covers both.
  result.Qid = knownQid.value_or("");
  const std::shared_ptr<const Common::TJwtToken> tJwt = co_await _pavixProxyService->GetTJwtTokenAsync();
  // With a Qid but no maker's JWT, the caller still gets the Qid, and QToken keeps its default.
  if (!tJwt || result.Qid.empty()) co_return result;
  // Awaited before the next request, so a failed upload throws here and the parent company's JWT
  // is never requested.
  co_await PostUserDataTemporaryAsync(result.Qid, tJwt);
  result.QToken = co_await _pavixProxyService->GetQJwtTokenAsync();
  co_return result;
}

}  // namespace TovelGames::Framework::Services::QWebStore
