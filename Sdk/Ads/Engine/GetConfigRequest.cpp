#include "Sdk/Ads/Engine/GetConfigRequest.h"

#include <utility>

#include "Base/WhiteSpace.h"
#include "Sdk/Ads/Engine/AdJson.h"
#include "Sdk/Ads/Engine/AdLogger.h"

namespace Qalvi::QADE {

namespace {

AdEngineRequestParameters WithPath(AdEngineRequestParameters parameters) {
  parameters.Path = std::string(GetConfigRequest::PATH);
  parameters.HttpMethod = "POST";
  return parameters;
}

// An override token, even none, replaces the user context's.
AdEngineRequestParameters GetConfigParameters(std::optional<std::optional<std::string>> overrideAuthToken) {
  AdEngineRequestParameters parameters = WithPath({});
  if (overrideAuthToken) parameters.AuthToken = std::move(*overrideAuthToken);
  return parameters;
}

}  // namespace

GetConfigRequest::GetConfigRequest() : BaseAdEngineRequest(GetConfigParameters(std::nullopt)) {}

GetConfigRequest::GetConfigRequest(const std::optional<std::string>& playerId,
                                   std::optional<std::string> overrideAuthToken)
    : BaseAdEngineRequest(GetConfigParameters(std::optional<std::optional<std::string>>(std::in_place, std::move(overrideAuthToken)))) {
  if (playerId && !sys::IsEmptyOrWhiteSpace(*playerId)) AddToContext(std::string(PLAYER_ID_KEY), *playerId);
}

GetConfigRequest::GetConfigRequest(AdEngineRequestParameters parameters) : BaseAdEngineRequest(WithPath(std::move(parameters))) {}

void GetConfigRequest::Execute(GetConfigSuccess getConfigSuccess, GetConfigFailure getConfigFailure, int retryLimit) {
  // A copy for each: the order in which the arguments are made is not fixed, so a move into one could
  // leave the other empty.
  SendRequest(
      [getConfigSuccess = std::move(getConfigSuccess), getConfigFailure](const std::optional<std::string>& response) {
        if (!response) {
          if (getConfigFailure) getConfigFailure(std::string(NO_ANSWER_TEXT));
          return;
        }
        // The reader gives none for anything but an object, malformed text included.
        const Core::Util::LooseMapPtr config = AdJson::ReadObject(response);
        AdLogger::Info("get config call completed successfully");
        if (getConfigSuccess) getConfigSuccess(config);
      },
      getConfigFailure, retryLimit);
}

}  // namespace Qalvi::QADE
