#include "Source/Framework/Services/QApi/Requests/QApiMessagingRequests.h"

#include "Source/Framework/Services/Common/Pavix/TPavixCommonConsts.h"

namespace TovelGames::Framework::Services::QApi {

using Common::TPavixCommonConsts;

bool QApiMessagingRequest::Validate(std::optional<std::string>& errorMessage) const {
  if (!QApiInternalBaseRequest::Validate(errorMessage)) return false;
  if (!Qid || Qid->empty()) {
    errorMessage = "Qid is missing.";
    return false;
  }
  return true;
}

std::string QPutMessagingChannelEmailRequest::UrlPath() const {
  return std::string(TPavixCommonConsts::QApi::PathMessagingChannelMessage);
}

std::string QPostMessagingChannelEmailConsentV2Request::UrlPath() const {
  return std::string(TPavixCommonConsts::QApi::PathMessagingChannelConsentV2);
}

std::string QPostMessagingChannelEmailOptOutsRequest::UrlPath() const {
  return std::string(TPavixCommonConsts::QApi::PathMessagingChannelOptOuts);
}

}  // namespace TovelGames::Framework::Services::QApi
