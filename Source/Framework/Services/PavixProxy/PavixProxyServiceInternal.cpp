/*
 * Obtains two kinds of JWT and keeps them per target, in memory and as protected records in the
 * persistent store. A request is answered from memory, then from the store, then by joining a
 * fetch already under way, and only after that by a new call to the back-end. A QJwtToken fetch
 * first obtains a TJwtToken and sends it with its own request, as the IAP screen call does too.
 * SetLinks and then Initialize must run before any request. Every fetch ends in CompleteFetch or
 * FailFetch, which answer the caller that started it and then the waiters.
 */
#include "Source/Framework/Services/PavixProxy/PavixProxyServiceInternal.h"

#include <utility>

#include "Base/Exception.h"
#include "Source/Framework/Core/Errors/TVCoreErrors.h"
#include "Source/Framework/Core/Errors/TVExceptionHelper.h"
#include "Source/Framework/Core/Network/UnifiedRest/URApiAdapter.h"
#include "Source/Framework/Core/Services/ServiceUtils.h"
#include "Source/Framework/Core/Time/Stamp/TDateTime.h"
#include "Source/Framework/Services/Common/Pavix/PavixSettings.h"
#include "Source/Framework/Services/Common/Pavix/TPavixCommonConsts.h"

namespace TovelGames::Framework::Services::PavixProxy {

using Common::QJwtToken;
using Common::TJwtToken;
using Common::TPavixCommonConsts;
using Core::TVCoreErrors;
using Core::TVExceptionHelper;
using Core::Network::URApiError;
using Core::Network::URRequestOptionsFlags;

// Applied wherever a token's age is judged, so a token close to its expiry counts as expired
// before it is served or stored.
constexpr float kTolerance = static_cast<float>(TPavixCommonConsts::Token::ExpirationToleranceInSeconds);

// State for one token type. Both maps are keyed by the joined target text, and an entry in pending
// means that a fetch for that target is under way.
template <class TToken>
struct PavixProxyServiceInternal::TokenSlot {
  std::string_view name;
  std::string_view keyPrefix;
  std::map<std::string, std::shared_ptr<const TToken>> tokens;
  std::map<std::string, sys::TaskCompletionSource<std::shared_ptr<const TToken>>> pending;

  // The same function names the record when it is stored, read and removed. With a prefix "P", the
  // target "a_b" gives "P_a_b", and an empty target gives "P" alone.
  std::string Key(const std::string& target) const {
    return target.empty() ? std::string(keyPrefix) : std::string(keyPrefix) + "_" + target;
  }
};

// Chooses the slot by token type, so the templates below serve both kinds. An explicit
// specialization has to be declared before its first use, hence its place ahead of them.
template <>
PavixProxyServiceInternal::TokenSlot<TJwtToken>& PavixProxyServiceInternal::Slot<TJwtToken>() {
  return *_tJwt;
}
template <>
PavixProxyServiceInternal::TokenSlot<QJwtToken>& PavixProxyServiceInternal::Slot<QJwtToken>() {
  return *_qJwt;
}

PavixProxyServiceInternal::PavixProxyServiceInternal(std::shared_ptr<Core::Crypto::TokenRecordProtection> protection,
                                                     std::shared_ptr<const Advertising::IAdsContextFetcher> adsFetcher,
                                                     std::shared_ptr<Core::Network::IURApiAdapter> adapter)
    : URApiInternalAbstract(adapter ? std::move(adapter) : Core::Network::URApiAdapter::Shared()),
      _tJwt(std::make_unique<TokenSlot<TJwtToken>>(
          TokenSlot<TJwtToken>{"TJWT", TPavixCommonConsts::TApi::PersistencyTJwtTokenKey, {}, {}})),
      _qJwt(std::make_unique<TokenSlot<QJwtToken>>(
          TokenSlot<QJwtToken>{"QJWT", TPavixCommonConsts::TApi::PersistencyQJwtTokenKey, {}, {}})),
      _protection(std::move(protection)),
      _adsFetcher(std::move(adsFetcher)) {}

// Defined here because TokenSlot is complete only in this file, and destroying the slots needs the
// complete type.
PavixProxyServiceInternal::~PavixProxyServiceInternal() = default;

// Only stores the links and checks nothing; Validate does that. The context is kept as a plain
// pointer and not owned, so it must stay alive while it is in use.
void PavixProxyServiceInternal::SetLinks(std::shared_ptr<Persistence::IPersistencyService> persistencyService,
                                         std::shared_ptr<User::IUserService> userService,
                                         std::shared_ptr<QApi::IQApiService> qApiService, Core::Context* context) {
  _persistencyService = std::move(persistencyService);
  _userService = std::move(userService);
  _qApiService = std::move(qApiService);
  _context = context;
}

void PavixProxyServiceInternal::Validate(bool preInitialization) const {
  Core::ServiceUtils::CheckPreloadedDependency(_userService);
  Core::ServiceUtils::CheckPreloadedDependency(_persistencyService);
  Core::ServiceUtils::CheckPreloadedDependency(_qApiService);
  if (_context == nullptr) {
    throw TVExceptionHelper::CreateException(TVCoreErrors::SdkNotConfiguredProperlyToRun,
                                             &typeid(PavixProxyServiceInternal), {sys::Object(std::string("Context"))});
  }
  // The app id is resolved by Initialize, so the check before initialization has to skip it; each
  // request passes false and so throws until an app id is known.
  if (!preInitialization && (!_qAppId || _qAppId->empty())) {
    throw TVExceptionHelper::CreateException(TVCoreErrors::ServiceParametersAreNotSetInContext,
                                             &typeid(PavixProxyServiceInternal),
                                             {sys::Object(std::string(TPavixCommonConsts::Context::KeyQalviAppId))});
  }
}

void PavixProxyServiceInternal::Initialize() {
  // Dereferences the context, so SetLinks must have supplied one. The ads fetcher may be null
  // here.
  _qAppId = Common::TPavixParamManager::GetQAppId(*_context, _adsFetcher.get());
  if (!_qAppId || _qAppId->empty()) {
    throw TVExceptionHelper::CreateException(TVCoreErrors::ServiceParametersAreNotSetInContext,
                                             &typeid(PavixProxyServiceInternal),
                                             {sys::Object(std::string(TPavixCommonConsts::Context::KeyQalviAppId))});
  }
}

PavixProxyServiceInternal::Targets PavixProxyServiceInternal::DefaultTargets() {
  return {TPavixCommonConsts::TApi::DefaultTargets.begin(), TPavixCommonConsts::TApi::DefaultTargets.end()};
}

// Joins the targets in list order: {"a", "b"} gives "a_b" and {"b", "a"} gives "b_a", which is a
// separate cache entry with its own stored record.
std::string PavixProxyServiceInternal::CreateProxyTarget(const Targets& targets) {
  std::string text;
  for (const std::string& target : targets) text += (text.empty() ? "" : "_") + target;
  return text;
}

// Returns true when the request has been answered, in which case onSuccess has already run before
// the return. False means that no usable token was found and no callback was called, so the caller
// must go on to a fetch.
template <class TToken>
bool PavixProxyServiceInternal::ServeKnownToken(const std::string& target, const OnToken<TToken>& onSuccess) {
  Validate(false);
  TokenSlot<TToken>& slot = Slot<TToken>();
  // Expiry is checked again at every lookup, because a token that was good when it was cached may
  // since have come within the tolerance. Such a token is passed over and the store is tried.
  if (const auto known = slot.tokens.find(target); known != slot.tokens.end() && !known->second->WillExpireWithin(kTolerance)) {
    if (onSuccess) onSuccess(known->second);
    return true;
  }
  const std::string key = slot.Key(target);
  const std::optional<std::string> stored = _persistencyService->GetString(key, std::nullopt);
  if (!stored) return false;
  const std::optional<std::string> record = _protection->Unprotect(*stored);
  auto token = std::make_shared<TToken>();
  // The record is tested first, since Unprotect may yield nothing to dereference. A record that
  // cannot be read is logged and treated like a missing one; it stays in the store until a later
  // token is saved under the same key.
  if (!record || !token->PopulateFromJson(*record)) {
    logger().Error("Persistent token deserialization have failed: the record could not be read.");
    return false;
  }
  if (token->WillExpireWithin(kTolerance)) {
    logger().Debug("The token in database has expired or will be expired within some time: " + key);
    return false;
  }
  logger().Debug("The token retrieved from the database: " + key);
  if (onSuccess) onSuccess(std::move(token));
  return true;
}

// Keeps simultaneous requests for one target down to a single back-end call. Returns false, with
// no callback called, when there is no fetch to join.
template <class TToken>
bool PavixProxyServiceInternal::WaitForPendingFetch(const std::string& target, const OnToken<TToken>& onSuccess,
                                                    const OnError& onFail) {
  TokenSlot<TToken>& slot = Slot<TToken>();
  const auto pending = slot.pending.find(target);
  if (pending == slot.pending.end()) return false;
  const std::string name(slot.name);
  logger().Debug("A " + name + " retrieval already in progress. Waiting for the previous task to complete.");
  const Core::Logging::Logger* log = &logger();
  // The continuation holds copies of the name and callbacks and no reference into the slot,
  // because the pending entry is removed before its task completes. The last argument is the
  // synchronization context current at the time of waiting.
  pending->second.GetTask().ContinueWith(
      [log, name, onSuccess, onFail](const sys::Task<std::shared_ptr<const TToken>>& fetch) {
        // A failed fetch completes its task with a null token and not with an exception, so null
        // is the failure signal here.
        if (const auto& token = fetch.Result()) {
          log->Debug(name + " retrieval result in success for waiting Task.");
          if (onSuccess) onSuccess(token);
        } else {
          log->Debug(name + " retrieval has failed for waiting Task.");
          if (onFail) onFail();
        }
      },
      sys::SynchronizationContext::Current());
  return true;
}

template <class TToken>
void PavixProxyServiceInternal::CompleteFetch(const std::string& target, const std::string& tokenText,
                                              const OnToken<TToken>& onSuccess) {
  TokenSlot<TToken>& slot = Slot<TToken>();
  auto token = std::make_shared<const TToken>(tokenText, Core::Time::TDateTime::UtcNow());
  // Kept in memory even when the token is already near expiry; that does no more than serve the
  // present callers, as the next lookup tests the expiry again.
  slot.tokens[target] = token;
  const std::string key = slot.Key(target);
  // A token within the tolerance would be rejected on reading, so it is not written to the store,
  // yet the caller still receives it.
  if (token->WillExpireWithin(kTolerance)) {
    logger().Warn("Cannot persist an unvalidated token to database via key: " + key);
  } else if (const std::optional<std::string> json = token->ToJson()) {
    _persistencyService->SetString(key, _protection->Protect(*json), true);
  }
  // The caller that started the fetch is answered before the waiters.
  if (onSuccess) onSuccess(token);
  // extract takes the entry out of the map before the task completes, so a waiter that asks again
  // cannot join a finished fetch. With no entry for the target the handle is empty and nothing
  // happens.
  if (auto pending = slot.pending.extract(target)) pending.mapped().TrySetResult(token);
}

template <class TToken>
void PavixProxyServiceInternal::FailFetch(const std::string& target, const std::string& message,
                                          const OnError& onFail) {
  TokenSlot<TToken>& slot = Slot<TToken>();
  logger().Warn("Cannot get " + std::string(slot.name) + " token: " + message);
  // The entry is still pending while onFail runs, so a request made from inside it joins this
  // fetch and is told of the failure too.
  if (onFail) onFail();
  // Null tells the waiters that the fetch failed; without this call they would never be answered,
  // and later requests would go on joining a dead fetch.
  if (auto pending = slot.pending.extract(target)) pending.mapped().TrySetResult(nullptr);
}

// Throws on an empty target list, and through ServeKnownToken when the links or the app id are
// missing; back-end failures arrive through onFail instead.
void PavixProxyServiceInternal::GetTJwtToken(const Targets& targets, OnToken<TJwtToken> onSuccess, OnError onFail) {
  if (targets.empty()) throw sys::ArgumentException("Targets data shouldn't be an empty list.");
  const std::string target = CreateProxyTarget(targets);
  if (ServeKnownToken<TJwtToken>(target, onSuccess)) return;
  if (WaitForPendingFetch<TJwtToken>(target, onSuccess, onFail)) return;
  // Registered before the post, so that requests arriving meanwhile find it and CompleteFetch or
  // FailFetch has an entry to remove, even if the answer comes at once.
  _tJwt->pending.emplace(target, sys::TaskCompletionSource<std::shared_ptr<const TJwtToken>>());
  Post<TPostGetAuthTokenRequest, TPostGetAuthTokenResponse>(
      std::make_shared<TAuthTokenRequestData>(_userService->GetUserId(), targets),
      [this, self = shared_from_this(), target, onSuccess](std::shared_ptr<TPostGetAuthTokenResponse> response) {
        CompleteFetch<TJwtToken>(target, response->AuthToken.value_or(""), onSuccess);
      },
      [this, self = shared_from_this(), target, onFail](const URApiError& error) { FailFetch<TJwtToken>(target, error.ErrorMessage, onFail); },
      URRequestOptionsFlags::None);
}

// Runs in two stages: a TJwtToken is obtained first, from cache or by a fetch, and then authorizes
// the request for the QJwtToken. A failure in the first stage goes straight to onFail, before any
// QJwtToken entry has been made pending.
void PavixProxyServiceInternal::GetQJwtToken(const Targets& targets, OnToken<QJwtToken> onSuccess, OnError onFail) {
  if (targets.empty()) throw sys::ArgumentException("Targets data shouldn't be an empty list.");
  const std::string target = CreateProxyTarget(targets);
  if (ServeKnownToken<QJwtToken>(target, onSuccess)) return;
  GetTJwtToken(
      targets,
      [this, self = shared_from_this(), targets, target, onSuccess, onFail](std::shared_ptr<const TJwtToken> tJwt) {
        // Checked here and not before the first stage, because several requests may have been
        // waiting for the same TJwtToken. When it arrives, the first of them registers and posts,
        // and the next ones join that fetch.
        if (WaitForPendingFetch<QJwtToken>(target, onSuccess, onFail)) return;
        _qJwt->pending.emplace(target, sys::TaskCompletionSource<std::shared_ptr<const QJwtToken>>());
        QIntegrationPayload payload;
        payload.AppId = _qAppId;
        payload.NetworkId = std::to_string(TPavixCommonConsts::Qid::NetworkIdTovelGames);
        Post<TPostGetIntegrationAuthTokenRequest, TPostGetIntegrationAuthTokenResponse>(
            std::make_shared<TIntegrationAuthTokenRequestData>(_userService->GetUserId(), std::move(payload), targets),
            [this, self = shared_from_this(), target, onSuccess](std::shared_ptr<TPostGetIntegrationAuthTokenResponse> response) {
              CompleteFetch<QJwtToken>(target, response->IntegrationAuthToken.value_or(""), onSuccess);
            },
            [this, self = shared_from_this(), target, onFail](const URApiError& error) {
              FailFetch<QJwtToken>(target, error.ErrorMessage, onFail);
            },
            URRequestOptionsFlags::None, std::move(tJwt));
      },
      onFail);
}

// Leaves a fetch already under way alone, along with the TJwtToken, so the next request can reuse
// the latter. The targets must be in the same order as in the request, or the key will not match.
void PavixProxyServiceInternal::DiscardQJwtToken(const Targets& targets) {
  const std::string target = CreateProxyTarget(targets);
  const std::string key = _qJwt->Key(target);
  _qJwt->tokens.erase(target);
  if (_persistencyService) {
    // Flushed at once, as a fetched token is stored: a kill before the next flush would bring the
    // refused token back at the next start.
    _persistencyService->Remove(key);
    _persistencyService->PersistData();
  }
  logger().Debug("The refused token is discarded; the next request fetches a new one: " + key);
}

namespace {
// Turns a callback-style call into a task: success gives the token and failure gives null. Copies
// of source share one result, so whichever callback runs completes the task returned here.
template <class TToken, class Call>
IPavixProxyService::TokenTask<TToken> AsTokenTask(Call&& call) {
  sys::TaskCompletionSource<std::shared_ptr<const TToken>> source;
  try {
    call([source](std::shared_ptr<const TToken> token) mutable { source.TrySetResult(std::move(token)); },
         [source]() mutable { source.TrySetResult(nullptr); });
  } catch (...) {
    // Covers what is thrown before a fetch starts, such as the exception for an empty target list;
    // the awaiting caller gets it from the task and not from the call itself.
    source.TrySetException(std::current_exception());
  }
  return source.GetTask();
}
}  // namespace

IPavixProxyService::TokenTask<TJwtToken> PavixProxyServiceInternal::GetTJwtTokenAsync(const Targets& targets) {
  // Capturing by reference is sound because AsTokenTask invokes the lambda before it returns; what
  // the later callbacks need is copied inside GetTJwtToken.
  return AsTokenTask<TJwtToken>([&](auto onSuccess, auto onFail) { GetTJwtToken(targets, onSuccess, onFail); });
}

IPavixProxyService::TokenTask<QJwtToken> PavixProxyServiceInternal::GetQJwtTokenAsync(const Targets& targets) {
  return AsTokenTask<QJwtToken>([&](auto onSuccess, auto onFail) { GetQJwtToken(targets, onSuccess, onFail); });
}

// Needs a TJwtToken for the default targets first, even when the answer may come from the memory
// cache. Failure to get the token and failure of the post both end in onError, but missing links
// or a missing app id throw. Calls are not merged through a pending entry as token fetches are, so
// each one makes its own post.
void PavixProxyServiceInternal::PostIAPScreen(const std::string& qid,
                                              std::function<void(std::shared_ptr<TPostIAPScreenResponse>)> onSuccess,
                                              OnError onError, bool useMemoryCache) {
  GetTJwtToken(
      DefaultTargets(),
      [this, self = shared_from_this(), qid, onSuccess, onError, useMemoryCache](std::shared_ptr<const TJwtToken> tJwt) {
        TIAPScreenRequestPayload payload;
        payload.AppId = _qAppId;
        payload.NetworkId = std::to_string(TPavixCommonConsts::Qid::NetworkIdTovelGames);
        payload.Qid = qid;
        Post<TPostIAPScreenRequest, TPostIAPScreenResponse>(
            std::make_shared<TIAPScreenRequestData>(_userService->GetUserId(), std::move(payload)),
            [onSuccess](std::shared_ptr<TPostIAPScreenResponse> response) {
              if (onSuccess) onSuccess(std::move(response));
            },
            [this, self = shared_from_this(), onError](const URApiError& error) {
              logger().Warn("IAP Screen request has failed: " + error.ErrorMessage);
              if (onError) onError();
            },
            useMemoryCache ? URRequestOptionsFlags::CacheInMemory : URRequestOptionsFlags::None, std::move(tJwt));
      },
      onError);
}

}  // namespace TovelGames::Framework::Services::PavixProxy
