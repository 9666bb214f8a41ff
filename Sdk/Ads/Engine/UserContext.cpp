/*
 * Stores the player's ids, tokens and targeting parameters, repeats changes on the native mirror
 * and writes the stored values into a request map. The setters here update their own field first
 * and then the mirror, so AddToDictionary can work from local state alone. SetPlayerId goes
 * further: when not native, it updates the consent parameters shared by the process and either
 * starts a consent pass or reports completion itself.
 */
#include "Sdk/Ads/Engine/UserContext.h"

#include <utility>

#include "Base/Exception.h"
#include "Base/WhiteSpace.h"
#include "Sdk/Ads/Engine/AdsRunnerBase.h"
#include "Sdk/Ads/Engine/ConsentManagementUtils.h"
#include "Sdk/Ads/Engine/ConsentManager.h"
#include "Sdk/Ads/Engine/NativeMirrors.h"

namespace Qalvi::QADE {

namespace {

// The result refers into the caller's optional, so it is valid only as long as that key is.
const std::string& RequiredParameterKey(const UserContext::Text& key) {
  if (!key) throw sys::ArgumentNullException("Value cannot be null. (Parameter 'key')");
  return *key;
}

// A blank value writes nothing, but it does not remove an entry that the map already holds under
// the key.
void SetUnlessBlank(Core::Util::LooseMap& dict, std::string_view key, const UserContext::Text& value) {
  if (!sys::IsNullOrWhiteSpace(value)) dict.Set(std::string(key), *value);
}

}  // namespace

UserContext::~UserContext() {
  if (const auto& mirror = switch_.Mirror()) mirror->ClearOnSetPlayerIdCompletedSubscriptions();
}

void UserContext::SetImplementation(InitializationConfiguration::Implementation implementation) {
  switch_.Switch(implementation, *this, [this]() -> std::shared_ptr<UserContext> {
    const auto& factory = NativeMirrors::Installed().userContext;
    return factory ? factory(*this) : nullptr;
  });
}

UserContext::Text UserContext::PlayerId() const { return AdsRunnerBase::CmpParameters.PlayerId; }

void UserContext::SetPlayerId(Text playerId) {
  // This copy is the one AddToDictionary sends, while PlayerId() reads the shared id. A native
  // context returns below without touching the shared parameters itself, so the two can differ.
  playerId_ = playerId;
  if (IsNative()) {
    RawImplementation()->SetPlayerId(std::move(playerId));
    return;
  }
  AdsRunnerBase::CmpParameters.PlayerId = std::move(playerId);
  if (AdsRunnerBase::mediatorSdkInitializedFinishedContext.hasReceivedCallback) {
    // Id and token must both be in the parameters before the pass starts with them. UserAuthInfo
    // alone does not update AuthToken, so a new token has to be stored before SetPlayerId is
    // called to be used here.
    AdsRunnerBase::CmpParameters.AuthToken = userAuthInfo_.SnAuthToken;
    // For a context not held by a shared pointer, lock() yields null, where shared_from_this()
    // would throw.
    ConsentManagementUtils::InitiateConsentManagement(
        AdsRunnerBase::CmpParameters, AdsRunnerBase::GetConsentManagementActionCompleteCallback(weak_from_this().lock()));
    return;
  }
  OnSetPlayerIdCompleted(ConsentManager::Instance()->CmpEnabled());
}

void UserContext::SetAppNetworkUserId(Text id) {
  appNetworkUserId_ = id;
  if (IsNative()) RawImplementation()->SetAppNetworkUserId(std::move(id));
}

void UserContext::SetQLiveId(Text id) {
  qLiveId_ = id;
  if (IsNative()) RawImplementation()->SetQLiveId(std::move(id));
}

void UserContext::SetQLiveToken(Text token) {
  qLiveToken_ = token;
  if (IsNative()) RawImplementation()->SetQLiveToken(std::move(token));
}

void UserContext::SetFacebookId(Text id) {
  facebookId_ = id;
  if (IsNative()) RawImplementation()->SetFacebookId(std::move(id));
}

void UserContext::SetFacebookToken(Text token) {
  facebookToken_ = token;
  if (IsNative()) RawImplementation()->SetFacebookToken(std::move(token));
}

void UserContext::SetPobId(Text id) {
  pobId_ = id;
  if (IsNative()) RawImplementation()->SetPobId(std::move(id));
}

void UserContext::SetPobToken(Text token) {
  pobToken_ = token;
  if (IsNative()) RawImplementation()->SetPobToken(std::move(token));
}

void UserContext::UserAuthInfo(Text snId, Text snQid, Text snAuthToken) {
  // All three parts are replaced together, so passing none for one clears its earlier value. They
  // are copied here because the mirror call moves the arguments.
  userAuthInfo_ = {snId, snQid, snAuthToken};
  if (IsNative()) RawImplementation()->UserAuthInfo(std::move(snId), std::move(snQid), std::move(snAuthToken));
}

void UserContext::AddCustomTargetingParameter(const TargetingParameter& parameter) {
  targetingParameters_.Add(RequiredParameterKey(parameter.key), parameter);
  if (IsNative()) RawImplementation()->AddCustomTargetingParameter(parameter);
}

void UserContext::RemoveCustomTargetingParameter(const Text& key) {
  targetingParameters_.Remove(RequiredParameterKey(key));
  if (IsNative()) RawImplementation()->RemoveCustomTargetingParameter(key);
}

void UserContext::RemoveAllCustomTargetingParameters() {
  targetingParameters_.Clear();
  if (IsNative()) RawImplementation()->RemoveAllCustomTargetingParameters();
}

void UserContext::OnSetPlayerIdCompleted(bool cmpEnabled) {
  if (setPlayerIdCompleted_.Count() > 0) setPlayerIdCompleted_.Raise(*this, cmpEnabled);
}

void UserContext::AddToDictionary(Core::Util::LooseMap& dict) const {
  SetUnlessBlank(dict, PropertyKeys::APP_NETWORK_USER_ID, AppNetworkUserId());
  SetUnlessBlank(dict, PropertyKeys::PLAYER_ID, playerId_);
  SetUnlessBlank(dict, PropertyKeys::QLIVE_ID, qLiveId_);
  SetUnlessBlank(dict, PropertyKeys::QLIVE_TOKEN, qLiveToken_);
  SetUnlessBlank(dict, PropertyKeys::FACEBOOK_ID, facebookId_);
  SetUnlessBlank(dict, PropertyKeys::FACEBOOK_TOKEN, facebookToken_);
  SetUnlessBlank(dict, PropertyKeys::POB_ID, pobId_);
  SetUnlessBlank(dict, PropertyKeys::POB_TOKEN, pobToken_);
  // Only a missing list leaves the key out; a present but empty list is written as an empty list.
  if (optionalFeatures_) {
    auto features = std::make_shared<Core::Util::LooseList>(optionalFeatures_->begin(), optionalFeatures_->end());
    dict.Set(std::string(PropertyKeys::TARGETING_OPTIONAL_FEATURES), sys::Object(std::move(features)));
  }
  const auto& [snId, snQid, snAuthToken] = userAuthInfo_;
  // Parts "7", "q" and "t" give "7:q:t". If one is blank the whole entry is left out, as the
  // joined text could not show properly which part is missing.
  if (!sys::IsNullOrWhiteSpace(snId) && !sys::IsNullOrWhiteSpace(snQid) && !sys::IsNullOrWhiteSpace(snAuthToken)) {
    dict.Set(std::string(PropertyKeys::USER_AUTH_INFO), *snId + ":" + *snQid + ":" + *snAuthToken);
  }
  for (const auto& [key, parameter] : targetingParameters_) {
    // Targeting keys are written as given, without a prefix, so one that equals a key written
    // above replaces that entry. A parameter without a value still writes its key, with an empty
    // object.
    dict.Set(key, parameter.value ? sys::Object(*parameter.value) : sys::Object());
  }
  // Written after the loop so that a targeting parameter with the same key cannot override the
  // flag.
  dict.Set(std::string(PropertyKeys::TARGETING_REWARD_ENABLED), sys::Object(rewardEnabled_));
}

}  // namespace Qalvi::QADE
