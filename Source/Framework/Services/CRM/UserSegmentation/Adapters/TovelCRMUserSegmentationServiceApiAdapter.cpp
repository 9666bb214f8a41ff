/*
 * Fits the user-segmentation call onto the signed REST base. The constructor hands the base its
 * settings and a transport; the one method hands Post the message types, the endpoint and both
 * handlers, and keeps no state of its own between calls.
 */
#include "Source/Framework/Services/CRM/UserSegmentation/Adapters/TovelCRMUserSegmentationServiceApiAdapter.h"

#include <memory>
#include <utility>

#include "Source/Framework/Core/Attachment/CoroutineController.h"
#include "Source/Framework/Core/Network/Http/StavoWebRequestHttpAdapter.h"
#include "Source/Framework/Services/CRM/CRMServiceConsts.h"

namespace TovelGames::Framework::Services::CRM::UserSegmentation::Adapters {

TovelCRMUserSegmentationServiceApiAdapter::TovelCRMUserSegmentationServiceApiAdapter(
    Core::Network::RestAdapterData adapterData)
    : AbstractApiAdapter(typeid(TovelCRMUserSegmentationServiceApiAdapter), std::move(adapterData),
                         std::make_shared<Core::Network::StavoWebRequestHttpAdapter>(
                             std::make_shared<Core::CoroutineController>(), CRMServiceConsts::Api::HttpTimeout)) {}

void TovelCRMUserSegmentationServiceApiAdapter::FetchUserSegments(
    const Request::FetchUserSegmentsRequest& request,
    Core::Network::RestConsts::InternalSuccessHandler<Response::FetchUserSegmentsResponse> successHandler,
    Core::Network::RestConsts::InternalErrorHandler errorHandler, bool skipValidation) {
  // The handlers are moved on and must not be used after this statement. skipValidation passes
  // through unchanged, so a caller that leaves it out gets the signature check.
  Post<Request::FetchUserSegmentsRequest, Response::FetchUserSegmentsResponse>(
      request, CRMServiceConsts::Api::EndpointFetchUserSegments, std::move(successHandler), std::move(errorHandler),
      skipValidation);
}

}  // namespace TovelGames::Framework::Services::CRM::UserSegmentation::Adapters
