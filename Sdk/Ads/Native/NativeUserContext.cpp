/*
 * Carries a user's ids, tokens, authorisation and targeting parameters to one native user context
 * through NativeInterface. Mirroring copies an existing context by calling the same setters that
 * later changes use, so a copied value has the same effects as a fresh one. SetPlayerId is the
 * setter with effects beyond its own handle: it writes the shared consent parameters and either
 * starts an auth-session request or completes at once.
 */
#include "Sdk/Ads/Native/NativeUserContext.h"

#include <utility>

#include "Base/WhiteSpace.h"
#include "Sdk/Ads/Engine/AdsRunnerBase.h"
#include "Sdk/Ads/Engine/ConsentManager.h"
#include "Sdk/Ads/Native/AdsRunner.h"
#include "Sdk/Ads/Native/NativeInterface.h"

namespace Qalvi::QADE {

NativeUserContext::NativeUserContext() : handle_(NativeInterface::CreateUserContext()) {}

std::shared_ptr<NativeUserContext> NativeUserContext::Mirroring(UserContext& context) {
  // Has to be owned by a shared pointer before any setter runs, because SetPlayerId may call
  // shared_from_this().
  auto mirror = std::make_shared<NativeUserContext>();
  // An empty or whitespace-only value makes no call at all, so the new native context is left
  // without that id instead of receiving a blank one.
  if (!sys::IsNullOrWhiteSpace(context.AppNetworkUserId())) mirror->SetAppNetworkUserId(context.AppNetworkUserId());
  if (const auto playerId = context.PlayerId(); !sys::IsNullOrWhiteSpace(playerId)) mirror->SetPlayerId(playerId);
  // Subscribed after the player id: a copied id that completes at once does not reach the context.
  mirror->SetPlayerIdCompleted().Subscribe(
      [&context](UserContext&, bool cmpEnabled) { context.OnSetPlayerIdCompleted(cmpEnabled); });
  if (!sys::IsNullOrWhiteSpace(context.QLiveId())) mirror->SetQLiveId(context.QLiveId());
  if (!sys::IsNullOrWhiteSpace(context.QLiveToken())) mirror->SetQLiveToken(context.QLiveToken());
  if (!sys::IsNullOrWhiteSpace(context.FacebookId())) mirror->SetFacebookId(context.FacebookId());
  if (!sys::IsNullOrWhiteSpace(context.FacebookToken())) mirror->SetFacebookToken(context.FacebookToken());
  if (!sys::IsNullOrWhiteSpace(context.PobId())) mirror->SetPobId(context.PobId());
  if (!sys::IsNullOrWhiteSpace(context.PobToken())) mirror->SetPobToken(context.PobToken());
  const auto authInfo = context.GetUserAuthInfo();
  mirror->UserAuthInfo(authInfo.snId, authInfo.snQid, authInfo.SnAuthToken);
  for (const auto& [key, parameter] : context.TargetingParameters()) mirror->AddCustomTargetingParameter(parameter);
  return mirror;
}

void NativeUserContext::SetPlayerId(Text playerId) {
  // Written before either branch below, so consent handling that follows already sees the new id.
  AdsRunnerBase::CmpParameters.PlayerId = playerId;
  NativeInterface::SetPlayerId(handle_, playerId);
  // This flag says that the mediator's report has arrived, which decides between the two ways to
  // complete.
  if (AdsRunnerBase::mediatorSdkInitializedFinishedContext.hasReceivedCallback) {
    // Armed before the request goes out, so the completion is in place whenever the answer comes.
    // The shared pointer handed over is this mirror's own.
    AdsRunner::SetAuthenticationTokenFetchComplete(shared_from_this());
    NativeInterface::RetrieveAuthSession();
    return;
  }
  // No session is requested on this path; subscribers hear the completion before SetPlayerId
  // returns, with the consent manager's current enabled state.
  OnSetPlayerIdCompleted(ConsentManager::Instance()->CmpEnabled());
}

void NativeUserContext::SetAppNetworkUserId(Text id) { NativeInterface::SetAppNetworkUserId(handle_, id); }
void NativeUserContext::SetQLiveId(Text id) { NativeInterface::SetQLiveId(handle_, id); }
void NativeUserContext::SetQLiveToken(Text token) { NativeInterface::SetQLiveToken(handle_, token); }
void NativeUserContext::SetFacebookId(Text id) { NativeInterface::SetFacebookId(handle_, id); }
void NativeUserContext::SetFacebookToken(Text token) { NativeInterface::SetFacebookToken(handle_, token); }
void NativeUserContext::SetPobId(Text id) { NativeInterface::SetPobId(handle_, id); }
void NativeUserContext::SetPobToken(Text token) { NativeInterface::SetPobToken(handle_, token); }

void NativeUserContext::UserAuthInfo(Text snId, Text snQid, Text snAuthToken) {
  NativeInterface::SetUserAuthInfo(handle_, snId, snQid, snAuthToken);
}

void NativeUserContext::AddCustomTargetingParameter(const TargetingParameter& parameter) {
  NativeInterface::AddCustomTargetingParameter(handle_, parameter.key, parameter.value);
}

void NativeUserContext::RemoveCustomTargetingParameter(const Text& key) {
  NativeInterface::RemoveCustomTargetingParameter(handle_, key);
}

void NativeUserContext::RemoveAllCustomTargetingParameters() {
  NativeInterface::RemoveAllCustomTargetingParameters(handle_);
}

}  // namespace Qalvi::QADE
