#pragma once
// The user-segmentation call over the signed REST adapter: one JSON POST to the environment's CRM base
// URL and "/user-segmentation/segments", over its own web-request transport with a 15 s time-out.

#include "Source/Framework/Core/Network/SignedRest/AbstractApiAdapter.h"
#include "Source/Framework/Services/CRM/UserSegmentation/Adapters/ICRMUserSegmentationServiceApiAdapter.h"

namespace TovelGames::Framework::Services::CRM::UserSegmentation::Adapters {

class TovelCRMUserSegmentationServiceApiAdapter final : public Core::Network::AbstractApiAdapter,
                                                        public ICRMUserSegmentationServiceApiAdapter {
 public:
  explicit TovelCRMUserSegmentationServiceApiAdapter(Core::Network::RestAdapterData adapterData);

  void FetchUserSegments(
      const Request::FetchUserSegmentsRequest& request,
      Core::Network::RestConsts::InternalSuccessHandler<Response::FetchUserSegmentsResponse> successHandler,
      Core::Network::RestConsts::InternalErrorHandler errorHandler, bool skipValidation = false) override;
};

}  // namespace TovelGames::Framework::Services::CRM::UserSegmentation::Adapters
