/*
 * Declares the calls through which BrisquelService reaches the moderation back-end, without tying
 * it to the way they are sent. The calls share one shape: a request, a success handler typed to
 * the answer, an error handler and a flag to skip the validation. That shape lets the service
 * choose a report call by pointer to member and run the three kinds of report through one
 * template.
 */
#pragma once
// The moderation back-end's calls, one POST each. Every call ends in exactly one of its two handlers,
// on the main thread, later; the adapter throws only for its own misuse (no base URL for the
// environment).

#include "Source/Framework/Core/Network/SignedRest/RestConsts.h"
#include "Source/Framework/Services/Brisquel/Api/BrisquelRequests.h"
#include "Source/Framework/Services/Brisquel/Api/BrisquelResponses.h"

namespace TovelGames::Framework::Services::Brisquel {

using Core::Network::RestConsts;

class IBrisquelApiAdapter {
 public:
  // BrisquelService owns its adapter as a std::unique_ptr to this interface, so the destructor
  // must be virtual for the implementation's own to run.
  virtual ~IBrisquelApiAdapter() = default;

  // SubmitReport in BrisquelService takes a pointer to this method and deduces the request and
  // answer types from it, so its parameters must stay in step with SubmitGroupReport and
  // SubmitMessageReport. The service passes a temporary as the request: an implementation must
  // take what it needs from it before returning, since the handlers run later.
  virtual void SubmitUserReport(const ReportUserRequest& request,
                                RestConsts::InternalSuccessHandler<ReportUserResponse> successHandler,
                                RestConsts::InternalErrorHandler errorHandler, bool skipValidation) = 0;
  virtual void GetUserState(const UserStateRequest& request,
                            RestConsts::InternalSuccessHandler<UserStateResponse> successHandler,
                            RestConsts::InternalErrorHandler errorHandler, bool skipValidation) = 0;
  virtual void SetUserInformed(const UserInformedRequest& request,
                               RestConsts::InternalSuccessHandler<UserInformedResponse> successHandler,
                               RestConsts::InternalErrorHandler errorHandler, bool skipValidation) = 0;
  virtual void SubmitGroupReport(const ReportGroupRequest& request,
                                 RestConsts::InternalSuccessHandler<ReportGroupResponse> successHandler,
                                 RestConsts::InternalErrorHandler errorHandler, bool skipValidation) = 0;
  virtual void GetGroupState(const GroupStateRequest& request,
                             RestConsts::InternalSuccessHandler<GroupStateResponse> successHandler,
                             RestConsts::InternalErrorHandler errorHandler, bool skipValidation) = 0;
  virtual void SetGroupInformed(const GroupInformedRequest& request,
                                RestConsts::InternalSuccessHandler<GroupInformedResponse> successHandler,
                                RestConsts::InternalErrorHandler errorHandler, bool skipValidation) = 0;
  virtual void SubmitMessageReport(const ReportMessageRequest& request,
                                   RestConsts::InternalSuccessHandler<ReportMessageResponse> successHandler,
                                   RestConsts::InternalErrorHandler errorHandler, bool skipValidation) = 0;
  // BrisquelService has at most one of these calls in flight and queues the others itself; an
  // implementation need not order them.
  virtual void GetReportCategories(const ReportCategoriesRequest& request,
                                   RestConsts::InternalSuccessHandler<ReportCategoriesResponse> successHandler,
                                   RestConsts::InternalErrorHandler errorHandler, bool skipValidation) = 0;
};

}  // namespace TovelGames::Framework::Services::Brisquel
