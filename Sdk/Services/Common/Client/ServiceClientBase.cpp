#include "Sdk/Services/Common/Client/ServiceClientBase.h"

#include "Sdk/Core/QLogger/Log.h"

namespace Qalvi::Qdk::Services::Common {

using ServiceClientBaseLog = Core::QLogger::Log<ServiceClientBase>;

JsonTask ServiceClientBase::RequestJson(const ServiceUri& uri, WebMethod method) {
  return RequestJson(uri, method, RequestParams(), Settings());
}

JsonTask ServiceClientBase::RequestJson(const ServiceUri& uri, WebMethod method, RequestParams requestParams) {
  return RequestJson(uri, method, std::move(requestParams), Settings());
}

JsonTask ServiceClientBase::RequestJson(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                                        ServiceSessionPtr overrideSession) {
  return RequestJson(uri, method, std::move(requestParams), std::move(overrideSession), Settings());
}

JsonTask ServiceClientBase::RequestJsonWithString(const ServiceUri& uri, WebMethod method, RequestText request) {
  return RequestJsonWithString(uri, method, std::move(request), Settings());
}

TextTask ServiceClientBase::RequestString(const ServiceUri& uri, WebMethod method, RequestParams requestParams) {
  return RequestString(uri, method, std::move(requestParams), Settings());
}

TextTask ServiceClientBase::RequestString(const ServiceUri& uri, WebMethod method) {
  return RequestString(uri, method, RequestText(), Settings());
}

TextTask ServiceClientBase::RequestString(const ServiceUri& uri, WebMethod method, RequestText request) {
  return RequestString(uri, method, std::move(request), Settings());
}

TextTask ServiceClientBase::RequestString(const ServiceUri&, WebMethod, RequestText, ServiceSessionPtr,
                                          ServicesSettingsPtr) {
  auto info = std::make_shared<const Core::Util::ErrorInfo<TransportErrorInfo>>(
      TransportErrorInfo(TransportError::Unknown, nullptr, nullptr),
      "RequestString with overrideSession, defined in the base class for backwards compatibility, is not truly "
      "implemented in the base class");
  return sys::Task<>::FromResult(ServiceClientTextResult(std::move(info), nullptr, nullptr, false));
}

TextTask ServiceClientBase::RequestString(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                                          ServiceSessionPtr overrideSession) {
  return RequestString(uri, method, std::move(requestParams), std::move(overrideSession), Settings());
}

TextTask ServiceClientBase::SimpleRequestString(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                                                RequestHeaders headers) {
  return SimpleRequestString(uri, method, std::move(requestParams), std::move(headers), Settings());
}

TextTask ServiceClientBase::SimpleRequestString(const ServiceUri&, WebMethod, RequestText, RequestHeaders,
                                                ServicesSettingsPtr) {
  return sys::Task<>::FromResult(ServiceClientTextResult(TransportError::Unknown, nullptr, nullptr,
                                                         "Calling an unimplemented virtual method.", nullptr, false));
}

JsonTask ServiceClientBase::SimpleRequestJson(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                                              RequestHeaders headers) {
  return SimpleRequestJson(uri, method, std::move(requestParams), std::move(headers), Settings());
}

sys::Task<JwtLoginResult> ServiceClientBase::SetSessionFromJwt(const std::optional<std::string>&) {
  return sys::Task<>::FromResult(JwtLoginResult::Error(ServiceClientJwtError::Internal, "Not Implemented"));
}

bool ServiceClientBase::HasInternalAuth() const {
  ServiceClientBaseLog::Error("Override HasInternalAuth in implementation");
  return false;
}

void ServiceClientBase::RaiseSessionExpired() { sessionExpired_.Raise(&ServiceClientBaseLog::Instance(), *this); }

}  // namespace Qalvi::Qdk::Services::Common
