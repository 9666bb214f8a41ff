#pragma once
// The moderation back-end over the signed REST adapter, on a web-request transport of its own whose
// time-out is the "userhttptimeoutlimits_seconds" setting, read once when the adapter is made.
// Main thread.

#include "Source/Framework/Core/Network/SignedRest/AbstractApiAdapter.h"
#include "Source/Framework/Services/Brisquel/Api/IBrisquelApiAdapter.h"

namespace TovelGames::Framework::Services::Brisquel {

class BrisquelApiAdapter final : public Core::Network::AbstractApiAdapter, public IBrisquelApiAdapter {
 public:
  // sys::InvalidCastException when the time-out setting is not a std::int64_t.
  explicit BrisquelApiAdapter(Core::Network::RestAdapterData adapterData);

  void SubmitUserReport(const ReportUserRequest& request,
                        RestConsts::InternalSuccessHandler<ReportUserResponse> successHandler,
                        RestConsts::InternalErrorHandler errorHandler, bool skipValidation) override;
  void GetUserState(const UserStateRequest& request, RestConsts::InternalSuccessHandler<UserStateResponse> successHandler,
                    RestConsts::InternalErrorHandler errorHandler, bool skipValidation) override;
  void SetUserInformed(const UserInformedRequest& request,
                       RestConsts::InternalSuccessHandler<UserInformedResponse> successHandler,
                       RestConsts::InternalErrorHandler errorHandler, bool skipValidation) override;
  void SubmitGroupReport(const ReportGroupRequest& request,
                         RestConsts::InternalSuccessHandler<ReportGroupResponse> successHandler,
                         RestConsts::InternalErrorHandler errorHandler, bool skipValidation) override;
  void GetGroupState(const GroupStateRequest& request,
                     RestConsts::InternalSuccessHandler<GroupStateResponse> successHandler,
                     RestConsts::InternalErrorHandler errorHandler, bool skipValidation) override;
  void SetGroupInformed(const GroupInformedRequest& request,
                        RestConsts::InternalSuccessHandler<GroupInformedResponse> successHandler,
                        RestConsts::InternalErrorHandler errorHandler, bool skipValidation) override;
  void SubmitMessageReport(const ReportMessageRequest& request,
                           RestConsts::InternalSuccessHandler<ReportMessageResponse> successHandler,
                           RestConsts::InternalErrorHandler errorHandler, bool skipValidation) override;
  void GetReportCategories(const ReportCategoriesRequest& request,
                           RestConsts::InternalSuccessHandler<ReportCategoriesResponse> successHandler,
                           RestConsts::InternalErrorHandler errorHandler, bool skipValidation) override;
};

}  // namespace TovelGames::Framework::Services::Brisquel
