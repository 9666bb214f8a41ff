/*
 * Reports a completed rewarded ad by filling one custom data map and posting it through the base
 * request's sender. Execute checks the credit and then the app id before it builds anything, so a
 * refused call adds no parameter and ends in the failure callback, if one was given. Otherwise the
 * player id kept since construction joins the credit's fields in the map, and the callbacks and
 * retry limit go on to SendRequest.
 */
#include "Sdk/Ads/StavoQade/RewardGrantVerificationRequest.h"

#include <cstdint>
#include <utility>

#include "Base/DateTime.h"
#include "Base/Invariant.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/ClientParameters.h"

namespace Qalvi::QADE {

namespace {

// Runs before the base class is constructed and replaces any path and method the given recipe had;
// its other settings pass through.
AdEngineRequestParameters WithVerificationPath(AdEngineRequestParameters parameters) {
  parameters.Path = std::string(RewardGrantVerificationRequest::PATH);
  parameters.HttpMethod = "POST";
  return parameters;
}

// Absent text becomes an empty object, so its key is still set in the map; an empty string stays
// text.
sys::Object TextObject(const std::optional<std::string>& text) { return text ? sys::Object(*text) : sys::Object(); }

}  // namespace

RewardGrantVerificationRequest::RewardGrantVerificationRequest(std::optional<std::string> playerId)
    : RewardGrantVerificationRequest(AdEngineRequestParameters(), std::move(playerId)) {}

RewardGrantVerificationRequest::RewardGrantVerificationRequest(AdEngineRequestParameters parameters,
                                                               std::optional<std::string> playerId)
    : BaseAdEngineRequest(WithVerificationPath(std::move(parameters))), playerId_(std::move(playerId)) {}

void RewardGrantVerificationRequest::Execute(const std::shared_ptr<StavoQadeCredit>& credit,
                                             const std::optional<std::string>& adUnitId, GrantSuccess success,
                                             GrantFailure failure, int retryLimit) {
  // This failure is delivered synchronously, before Execute returns.
  if (!credit) {
    AdLogger::Error(std::string(LOG_TAG) + ": " + std::string(NO_CREDIT));
    if (failure) failure(std::string(NO_CREDIT));
    return;
  }
  const std::optional<std::string>& appIdText = ClientParameters::Instance().AppId;
  // A missing id and an unparsable one both leave appId empty, so appIdText is tested again below
  // to pick the message: "abc" gives APP_ID_NOT_A_NUMBER, no text gives NO_APP_ID.
  const std::optional<std::int32_t> appId = appIdText ? sys::ParseInt32(*appIdText) : std::nullopt;
  if (!appId) {
    if (failure) failure(std::string(appIdText ? APP_ID_NOT_A_NUMBER : NO_APP_ID));
    return;
  }
  auto customData = std::make_shared<Core::Util::LooseMap>();
  customData->Set("appId", *appId);
  customData->Set("playerId", TextObject(playerId_));
  customData->Set("surfaceName", TextObject(credit->SurfaceName()));
  customData->Set("rewardClaim", TextObject(credit->RewardClaim()));
  customData->Set("rewardClaimSignature", TextObject(credit->RewardClaimSignature()));
  customData->Set("adUnitId", TextObject(adUnitId));
  customData->Set("timestamp", sys::DateTime::UtcNow().ToUnixMilliseconds());
  customData->Set("lineItemId", credit->LineItemId);
  customData->Set("creativeId", credit->CreativeId);
  AddExtraParameterToRequest(std::string(CUSTOM_DATA_KEY), customData);
  SendRequest(
      [success = std::move(success)](const std::optional<std::string>&) {
        if (success) success();
      },
      std::move(failure), retryLimit);
}

}  // namespace Qalvi::QADE
