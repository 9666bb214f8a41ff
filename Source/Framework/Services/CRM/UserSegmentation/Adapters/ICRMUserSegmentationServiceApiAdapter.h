#pragma once
// The CRM back end's user-segmentation call. It ends in exactly one of its two handlers, on the main
// thread: the success handler only for an answer whose signature matches (unless told to skip the check).

#include "Source/Framework/Core/Network/SignedRest/RestConsts.h"
#include "Source/Framework/Services/CRM/UserSegmentation/Adapters/UserSegmentsMessages.h"

namespace TovelGames::Framework::Services::CRM::UserSegmentation::Adapters {

class ICRMUserSegmentationServiceApiAdapter {
 public:
  virtual ~ICRMUserSegmentationServiceApiAdapter() = default;

  virtual void FetchUserSegments(
      const Request::FetchUserSegmentsRequest& request,
      Core::Network::RestConsts::InternalSuccessHandler<Response::FetchUserSegmentsResponse> successHandler,
      Core::Network::RestConsts::InternalErrorHandler errorHandler, bool skipValidation = false) = 0;
};

}  // namespace TovelGames::Framework::Services::CRM::UserSegmentation::Adapters
