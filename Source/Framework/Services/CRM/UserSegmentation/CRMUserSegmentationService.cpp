/*
 * Fetches the player's segments through the adapter and keeps the last accepted list for
 * GetUserSegments. A fetch checks its callbacks, then sends; the answer is validated, passed to
 * Accept and only then reported to the caller. Awake must run before a fetch, as the adapter is
 * null until then.
 */
#include "Source/Framework/Services/CRM/UserSegmentation/CRMUserSegmentationService.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "Source/Framework/Core/Errors/TVCoreErrors.h"
#include "Source/Framework/Core/Errors/TVExceptionHelper.h"
#include "Source/Framework/Services/CRM/Adapters/TovelCRMServiceApiAdapter.h"
#include "Source/Framework/Services/CRM/UserSegmentation/Adapters/TovelCRMUserSegmentationServiceApiAdapter.h"

namespace TovelGames::Framework::Services::CRM::UserSegmentation {

using Adapters::Response::FetchUserSegmentsResponse;
using Core::Network::RestErrorResponse;

CRMUserSegmentationService::CRMUserSegmentationService() = default;

void CRMUserSegmentationService::Awake() {
  // The CRM service's back end: the same module, secret and base URLs, answers' signatures checked.
  _adapter = std::make_unique<Adapters::TovelCRMUserSegmentationServiceApiAdapter>(
      CRM::Adapters::TovelCRMServiceApiAdapter::DefaultAdapterData());
}

void CRMUserSegmentationService::FetchUserSegments(Callback successCallback, Callback errorCallback) {
  if (!errorCallback) {
    throw Core::TVExceptionHelper::CreateException(
        Core::TVCoreErrors::GenericException,
        "CRMService.FetchUserSegments method cannot be executed! errorCallback cannot be found! "
        "[source:CRMUserSegmentationService]");
  }
  if (!successCallback) {
    errorCallback();
    return;
  }
  // Without a user service the request still goes out, with an empty user id.
  const std::string userId = _userService ? _userService->GetUserId() : std::string();
  _adapter->FetchUserSegments(
      Adapters::Request::FetchUserSegmentsRequest(userId),
      [weak = weak_from_this(), successCallback, errorCallback](std::shared_ptr<FetchUserSegmentsResponse> response) {
        if (!response->Validate()) {
          errorCallback();
          return;
        }
        // The cache is replaced before the callback runs, so successCallback can already read the
        // new list.
        if (const auto self = weak.lock()) self->Accept(response->userSegments);
        successCallback();
      },
      [errorCallback](std::shared_ptr<RestErrorResponse>) { errorCallback(); });
}

std::vector<std::string> CRMUserSegmentationService::GetUserSegments() {
  return _localUserSegmentsCache.value_or(std::vector<std::string>{});
}

void CRMUserSegmentationService::Accept(const std::optional<std::vector<std::string>>& segments) {
  // An answer without a list is stored as an empty one and so clears an earlier fetch. This comes
  // before the early return, so the cache changes even when nothing is reported.
  _localUserSegmentsCache = segments.value_or(std::vector<std::string>{});
  if (!segments || segments->empty() || !_analyticsService) return;
  Analytics::AnalyticsStringMap parameters;
  // The list travels as JSON text in one parameter: segments a and b become ["a","b"].
  parameters.Add("segments", nlohmann::ordered_json(*segments).dump());
  _analyticsService->TrackEvent("segment", parameters);
}

}  // namespace TovelGames::Framework::Services::CRM::UserSegmentation
