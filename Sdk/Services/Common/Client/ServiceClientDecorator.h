#pragma once
// A service client that forwards every request and session operation to another client, with its own
// settings (when given) in place of the other client's wherever a request takes none. Its own
// SessionExpired is never raised: subscribe to the decorated client's.

#include <memory>

#include "Sdk/Services/Common/Client/ServiceClientBase.h"

namespace Qalvi::Qdk::Services::Common {

class ServiceClientDecorator : public ServiceClientBase {
 public:
  using ServiceClientBase::Dispose;
  using ServiceClientBase::RequestJson;
  using ServiceClientBase::RequestJsonWithString;
  using ServiceClientBase::RequestString;
  using ServiceClientBase::SimpleRequestJson;
  using ServiceClientBase::SimpleRequestString;

  // A missing decorated client is a logged precondition failure; then nothing is kept.
  ServiceClientDecorator(std::shared_ptr<ServiceClientBase> decoratedInstance, ServicesSettingsPtr settings);

  JsonTask RequestJson(const ServiceUri& uri, WebMethod method) override;
  JsonTask RequestJson(const ServiceUri& uri, WebMethod method, RequestParams requestParams) override;
  JsonTask RequestJson(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                       ServicesSettingsPtr overrideSettings) override;
  JsonTask RequestJson(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                       ServiceSessionPtr overrideSession) override;
  JsonTask RequestJson(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                       ServiceSessionPtr overrideSession, ServicesSettingsPtr overrideSettings) override;
  JsonTask RequestJson(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                       ServiceSessionPtr overrideSession, ServicesSettingsPtr overrideSettings,
                       RequestHeaders headers) override;
  JsonTask RequestJsonWithString(const ServiceUri& uri, WebMethod method, RequestText request) override;
  JsonTask RequestJsonWithString(const ServiceUri& uri, WebMethod method, RequestText request,
                                 ServicesSettingsPtr overrideSettings) override;
  TextTask RequestString(const ServiceUri& uri, WebMethod method, RequestParams requestParams) override;
  TextTask RequestString(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                         ServicesSettingsPtr overrideSettings) override;
  TextTask RequestString(const ServiceUri& uri, WebMethod method) override;
  TextTask RequestString(const ServiceUri& uri, WebMethod method, RequestText request) override;
  TextTask RequestString(const ServiceUri& uri, WebMethod method, RequestText request,
                         ServicesSettingsPtr overrideSettings) override;
  TextTask RequestString(const ServiceUri& uri, WebMethod method, RequestText request,
                         ServiceSessionPtr overrideSession, ServicesSettingsPtr overrideSettings) override;
  TextTask RequestString(const ServiceUri& uri, WebMethod method, RequestText request,
                         ServiceSessionPtr overrideSession, ServicesSettingsPtr overrideSettings,
                         RequestHeaders headers) override;
  TextTask RequestString(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                         ServiceSessionPtr overrideSession) override;
  TextTask RequestString(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                         ServiceSessionPtr overrideSession, ServicesSettingsPtr overrideSettings) override;
  TextTask RequestString(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                         ServiceSessionPtr overrideSession, ServicesSettingsPtr overrideSettings,
                         RequestHeaders headers) override;
  TextTask SimpleRequestString(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                               RequestHeaders headers) override;
  TextTask SimpleRequestString(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                               RequestHeaders headers, ServicesSettingsPtr overrideSettings) override;
  TextTask SimpleRequestString(const ServiceUri& uri, WebMethod method, RequestText jsonStr, RequestHeaders headers,
                               ServicesSettingsPtr overrideSettings) override;
  JsonTask SimpleRequestJson(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                             RequestHeaders headers) override;
  JsonTask SimpleRequestJson(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                             RequestHeaders headers, ServicesSettingsPtr overrideSettings) override;

  sys::Task<bool> WaitForReady() override;
  void SetInternalAuth() override;
  void SetSession(ServiceSessionPtr session) override;
  sys::Task<JwtLoginResult> SetSessionFromJwt(const std::optional<std::string>& jwt) override;
  void SetQtAppLoadId(std::optional<std::int64_t> qtAppLoadId) override;
  bool HasUserAuth() const override;
  bool HasInternalAuth() const override;
  ServiceSessionPtr Session() const override;
  sys::SubscriptionId AddReadyHandler(ClientHandler handler) override;
  bool RemoveReadyHandler(sys::SubscriptionId id) override;
  // Its own when given, else the decorated client's.
  ServicesSettingsPtr Settings() const override;

 protected:
  // Once; disposing also disposes the decorated client.
  void Dispose(bool disposing) override;

 private:
  // The override when given, else Settings().
  ServicesSettingsPtr Chosen(ServicesSettingsPtr overrideSettings) const;
  // call(decorated client), or a PreconditionFailed answer (logged) when there is none.
  template <class Answer, class Call>
  Answer Forward(Call&& call) const;

  std::shared_ptr<ServiceClientBase> decorated_;
  ServicesSettingsPtr settings_;
  bool disposed_ = false;
};

}  // namespace Qalvi::Qdk::Services::Common
