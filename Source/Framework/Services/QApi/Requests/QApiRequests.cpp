#include "Source/Framework/Services/QApi/Requests/QApiRequests.h"

#include <utility>

#include "Source/Framework/Services/Common/Pavix/PavixSettings.h"
#include "Source/Framework/Services/Common/Pavix/TPavixCommonConsts.h"

namespace TovelGames::Framework::Services::QApi {

using Common::TPavixCommonConsts;
using Core::Network::URHeaderParameterAttribute;
using Core::Network::URIncompleteUrlParameterAttribute;
using Core::Network::URRequestProperty;
using Core::Network::URUrlQueryParameterAttribute;

QApiBaseRequest::QApiBaseRequest() { SetTimeout(TPavixCommonConsts::QApi::HttpTimeout); }

std::string QApiBaseRequest::BaseUrl() const {
  return Common::PavixHost(TPavixCommonConsts::Context::KeyQApiBaseUrl, TPavixCommonConsts::QApi::DefaultBaseUrl);
}

QApiInternalBaseRequest::QApiInternalBaseRequest(std::optional<std::string> qAppId, std::optional<std::string> qid)
    : QAppId(std::move(qAppId)), Qid(std::move(qid)) {}

bool QApiInternalBaseRequest::Validate(std::optional<std::string>& errorMessage) const {
  if (!QApiBaseRequest::Validate(errorMessage)) return false;
  if (!QAppId || QAppId->empty()) {
    errorMessage = "QApp Id is missing.";
    return false;
  }
  return true;
}

std::vector<URRequestProperty> QApiInternalBaseRequest::MarkedProperties() const {
  return {URRequestProperty(QAppId)
              .Mark(URIncompleteUrlParameterAttribute("app-id"))
              .Mark(URHeaderParameterAttribute("app-id")),
          URRequestProperty(Qid).Mark(URIncompleteUrlParameterAttribute("qid")),
          URRequestProperty(sys::Object(AuthType)).Mark(URHeaderParameterAttribute("auth-type"))};
}

std::string QGetLocationRequest::UrlPath() const { return std::string(TPavixCommonConsts::QApi::PathLocationIp); }

bool QGetLocationRequest::Validate(std::optional<std::string>& errorMessage) const {
  if (!QApiBaseRequest::Validate(errorMessage)) return false;
  if (Address && Address->empty()) {
    errorMessage = "address cannot be an empty string.";
    return false;
  }
  if (Field && Field->empty()) {
    errorMessage = "field cannot be an empty string.";
    return false;
  }
  return true;
}

std::vector<URRequestProperty> QGetLocationRequest::MarkedProperties() const {
  return {URRequestProperty(Address).Mark(URUrlQueryParameterAttribute("address")),
          URRequestProperty(Field).Mark(URUrlQueryParameterAttribute("field"))};
}

std::string QPostQidsMapRequest::UrlPath() const { return std::string(TPavixCommonConsts::QApi::PathLocationQidsMap); }

}  // namespace TovelGames::Framework::Services::QApi
