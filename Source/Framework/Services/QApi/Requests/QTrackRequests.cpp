#include "Source/Framework/Services/QApi/Requests/QTrackRequests.h"

#include "Source/Framework/Services/Common/Pavix/TPavixCommonConsts.h"

namespace TovelGames::Framework::Services::QApi {

using Common::TPavixCommonConsts;

std::string QPostTrackEventsRequest::UrlPath() const { return std::string(TPavixCommonConsts::QApi::PathTrackEvents); }

std::string QPostTrackLogEncryptAssociateRequest::UrlPath() const {
  return std::string(TPavixCommonConsts::QApi::PathTrackLogEncryptAssociate);
}

}  // namespace TovelGames::Framework::Services::QApi
