/*
 * Sends a credit to the ad engine as a POST and hands the decoded answer to the caller. The
 * constructors fix the path, method and retry rule through one helper; `Execute` then reports the
 * start of validation, attaches the payload and sends. The retry rule and the success callback
 * decode the raw answer with the same parser.
 */
#include "Sdk/Ads/StavoQade/CompleteActivityRequest.h"

#include <utility>

#include "Sdk/Ads/Engine/AdLogger.h"

namespace Qalvi::QADE {

namespace {

// Overwrites these three fields whatever the caller set and keeps the rest; it runs in the
// initializer because the base takes the finished parameters.
AdEngineRequestParameters WithPath(AdEngineRequestParameters parameters) {
  parameters.Path = std::string(CompleteActivityRequest::PATH);
  parameters.HttpMethod = "POST";
  parameters.Retry = &CompleteActivityRequest::ShouldRetry;
  return parameters;
}

std::optional<CompleteActivityResponse> Parse(const std::optional<std::string>& responseJson) {
  return responseJson ? CompleteActivityResponse::CreateFromJson(*responseJson) : std::nullopt;
}

// Absent text becomes a default `Object`, so its key still enters the payload; an empty string
// stays text.
sys::Object TextObject(const std::optional<std::string>& text) { return text ? sys::Object(*text) : sys::Object(); }

Core::Util::LooseMapPtr ActivityPayload(const StavoQadeCredit& credit) {
  auto payload = std::make_shared<Core::Util::LooseMap>();
  payload->Set("impressionId", TextObject(credit.ImpressionId()));
  payload->Set("name", TextObject(credit.SlotName()));
  payload->Set("surfaceName", TextObject(credit.SurfaceName()));
  payload->Set("notificationCount", credit.NotificationCount);
  payload->Set("w2eRewardClaim", TextObject(credit.RewardClaim()));
  payload->Set("w2eRewardClaimSignature", TextObject(credit.RewardClaimSignature()));
  payload->Set("w2eProviderPayload", TextObject(credit.ProviderPayload()));
  payload->Set("w2eProviderPayloadSignature", TextObject(credit.ProviderPayloadSignature()));
  payload->Set("lineItemId", credit.LineItemId);
  payload->Set("creativeId", credit.CreativeId);
  return payload;
}

}  // namespace

CompleteActivityRequest::CompleteActivityRequest() : BaseAdEngineRequest(WithPath({})) {}

CompleteActivityRequest::CompleteActivityRequest(AdEngineRequestParameters parameters)
    : BaseAdEngineRequest(WithPath(std::move(parameters))) {}

// An answer with one listed error gives true; an empty error list, or a missing or undecodable
// answer, gives false.
bool CompleteActivityRequest::ShouldRetry(const std::optional<std::string>& responseJson) {
  const std::optional<CompleteActivityResponse> response = Parse(responseJson);
  return response && !response->errors.empty();
}

void CompleteActivityRequest::Execute(const std::shared_ptr<StavoQadeCredit>& credit,
                                      const std::shared_ptr<IReportService>& reportService,
                                      CompleteActivitySuccess success, CompleteActivityFailure failure,
                                      int retryLimit) {
  // Without a credit nothing is reported or sent, and `failure` is called before `Execute`
  // returns.
  if (!credit) {
    AdLogger::Error(std::string(LOG_TAG) + ": " + std::string(NO_CREDIT));
    if (failure) failure(std::string(NO_CREDIT));
    return;
  }
  if (reportService) reportService->ReportActivityRewardValidationStarted(credit->SlotName(), credit->ImpressionId());
  AddExtraParameterToRequest(std::string(ACTIVITY_PAYLOAD_KEY), ActivityPayload(*credit));
  SendRequest(
      [success = std::move(success)](const std::optional<std::string>& response) {
        // May pass `nullopt`, so the callback must check before reading the response.
        if (success) success(Parse(response));
      },
      std::move(failure), retryLimit);
}

}  // namespace Qalvi::QADE
