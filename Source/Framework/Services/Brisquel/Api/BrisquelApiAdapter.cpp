#include "Source/Framework/Services/Brisquel/Api/BrisquelApiAdapter.h"

#include <memory>
#include <utility>

#include "Source/Framework/Core/Attachment/CoroutineController.h"
#include "Source/Framework/Core/Network/Http/StavoWebRequestHttpAdapter.h"
#include "Source/Framework/Services/Brisquel/BrisquelServiceConsts.h"

namespace TovelGames::Framework::Services::Brisquel {
namespace {

using Api = BrisquelServiceConsts::Api;

std::shared_ptr<Core::Network::IHttpAdapter> NewTransport() {
  return std::make_shared<Core::Network::StavoWebRequestHttpAdapter>(
      std::make_shared<Core::CoroutineController>(),
      static_cast<float>(BrisquelServiceConsts::Config::UserHttpTimeOutLimitSecond()));
}

}  // namespace

BrisquelApiAdapter::BrisquelApiAdapter(Core::Network::RestAdapterData adapterData)
    : AbstractApiAdapter(typeid(BrisquelApiAdapter), std::move(adapterData), NewTransport()) {}

void BrisquelApiAdapter::SubmitUserReport(const ReportUserRequest& request,
                                          RestConsts::InternalSuccessHandler<ReportUserResponse> successHandler,
                                          RestConsts::InternalErrorHandler errorHandler, bool skipValidation) {
  Post<ReportUserRequest, ReportUserResponse>(request, Api::EndpointReportUser, std::move(successHandler),
                                              std::move(errorHandler), skipValidation);
}

void BrisquelApiAdapter::GetUserState(const UserStateRequest& request,
                                      RestConsts::InternalSuccessHandler<UserStateResponse> successHandler,
                                      RestConsts::InternalErrorHandler errorHandler, bool skipValidation) {
  Post<UserStateRequest, UserStateResponse>(request, Api::EndpointUserState, std::move(successHandler),
                                            std::move(errorHandler), skipValidation);
}

void BrisquelApiAdapter::SetUserInformed(const UserInformedRequest& request,
                                         RestConsts::InternalSuccessHandler<UserInformedResponse> successHandler,
                                         RestConsts::InternalErrorHandler errorHandler, bool skipValidation) {
  Post<UserInformedRequest, UserInformedResponse>(request, Api::EndpointUserInformed, std::move(successHandler),
                                                  std::move(errorHandler), skipValidation);
}

void BrisquelApiAdapter::SubmitGroupReport(const ReportGroupRequest& request,
                                           RestConsts::InternalSuccessHandler<ReportGroupResponse> successHandler,
                                           RestConsts::InternalErrorHandler errorHandler, bool skipValidation) {
  Post<ReportGroupRequest, ReportGroupResponse>(request, Api::EndpointReportGroup, std::move(successHandler),
                                                std::move(errorHandler), skipValidation);
}

void BrisquelApiAdapter::GetGroupState(const GroupStateRequest& request,
                                       RestConsts::InternalSuccessHandler<GroupStateResponse> successHandler,
                                       RestConsts::InternalErrorHandler errorHandler, bool skipValidation) {
  Post<GroupStateRequest, GroupStateResponse>(request, Api::EndpointGroupState, std::move(successHandler),
                                              std::move(errorHandler), skipValidation);
}

void BrisquelApiAdapter::SetGroupInformed(const GroupInformedRequest& request,
                                          RestConsts::InternalSuccessHandler<GroupInformedResponse> successHandler,
                                          RestConsts::InternalErrorHandler errorHandler, bool skipValidation) {
  Post<GroupInformedRequest, GroupInformedResponse>(request, Api::EndpointGroupInformed, std::move(successHandler),
                                                    std::move(errorHandler), skipValidation);
}

void BrisquelApiAdapter::SubmitMessageReport(const ReportMessageRequest& request,
                                             RestConsts::InternalSuccessHandler<ReportMessageResponse> successHandler,
                                             RestConsts::InternalErrorHandler errorHandler, bool skipValidation) {
  Post<ReportMessageRequest, ReportMessageResponse>(request, Api::EndpointReportMessage, std::move(successHandler),
                                                    std::move(errorHandler), skipValidation);
}

void BrisquelApiAdapter::GetReportCategories(const ReportCategoriesRequest& request,
                                             RestConsts::InternalSuccessHandler<ReportCategoriesResponse> successHandler,
                                             RestConsts::InternalErrorHandler errorHandler, bool skipValidation) {
  Post<ReportCategoriesRequest, ReportCategoriesResponse>(request, Api::EndpointReportCategories,
                                                          std::move(successHandler), std::move(errorHandler),
                                                          skipValidation);
}

}  // namespace TovelGames::Framework::Services::Brisquel
