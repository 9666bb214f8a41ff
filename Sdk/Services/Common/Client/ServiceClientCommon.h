#pragma once
// The request forms and the session state every real service client shares; the transport (DoRequest,
// DoSimpleRequest) is the subclass's. Checks before sending answer an already completed
// PreconditionFailed result; JSON forms parse the text answer into a map.

#include <cstdint>
#include <memory>
#include <optional>

#include "Base/Tasks/Task.h"
#include "Sdk/Services/Common/Client/ServiceClientBase.h"

namespace Qalvi::Qdk::Services::Common {

class ServiceClientJwt;

class ServiceClientCommon : public ServiceClientBase {
 public:
  using ServiceClientBase::RequestJson;
  using ServiceClientBase::RequestJsonWithString;
  using ServiceClientBase::RequestString;
  using ServiceClientBase::SimpleRequestJson;
  using ServiceClientBase::SimpleRequestString;

  ~ServiceClientCommon() override;

  JsonTask RequestJson(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                       ServicesSettingsPtr overrideSettings) override;
  JsonTask RequestJson(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                       ServiceSessionPtr overrideSession, ServicesSettingsPtr overrideSettings) override;
  JsonTask RequestJson(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                       ServiceSessionPtr overrideSession, ServicesSettingsPtr overrideSettings,
                       RequestHeaders headers) override;
  JsonTask RequestJsonWithString(const ServiceUri& uri, WebMethod method, RequestText request,
                                 ServicesSettingsPtr overrideSettings) override;
  TextTask RequestString(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                         ServicesSettingsPtr overrideSettings) override;
  TextTask RequestString(const ServiceUri& uri, WebMethod method, RequestText request,
                         ServicesSettingsPtr overrideSettings) override;
  TextTask RequestString(const ServiceUri& uri, WebMethod method, RequestText request,
                         ServiceSessionPtr overrideSession, ServicesSettingsPtr overrideSettings) override;
  TextTask RequestString(const ServiceUri& uri, WebMethod method, RequestText request,
                         ServiceSessionPtr overrideSession, ServicesSettingsPtr overrideSettings,
                         RequestHeaders headers) override;
  TextTask RequestString(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                         ServiceSessionPtr overrideSession, ServicesSettingsPtr overrideSettings) override;
  TextTask RequestString(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                         ServiceSessionPtr overrideSession, ServicesSettingsPtr overrideSettings,
                         RequestHeaders headers) override;
  TextTask SimpleRequestString(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                               RequestHeaders headers, ServicesSettingsPtr overrideSettings) override;
  TextTask SimpleRequestString(const ServiceUri& uri, WebMethod method, RequestText jsonStr, RequestHeaders headers,
                               ServicesSettingsPtr overrideSettings) override;
  JsonTask SimpleRequestJson(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                             RequestHeaders headers, ServicesSettingsPtr overrideSettings) override;

  sys::Task<bool> WaitForReady() override;
  void SetInternalAuth() override;
  void SetSession(ServiceSessionPtr session) override;
  // A failed log-in leaves the previous session in place.
  sys::Task<JwtLoginResult> SetSessionFromJwt(const std::optional<std::string>& jwt) override;
  void SetQtAppLoadId(std::optional<std::int64_t> qtAppLoadId) override;
  bool HasUserAuth() const override;
  bool HasInternalAuth() const override;
  ServiceSessionPtr Session() const override;
  sys::SubscriptionId AddReadyHandler(ClientHandler handler) override;
  bool RemoveReadyHandler(sys::SubscriptionId id) override;

  bool IsInternalAuth() const { return isInternalAuth_; }
  void SetIsInternalAuth(bool isInternalAuth) { isInternalAuth_ = isInternalAuth; }
  // Sent as "Qt-App-Load-Id" when set.
  std::optional<std::int64_t> QtAppLoadId() const { return qtAppLoadId_; }

 protected:
  ServiceClientCommon();

  // The authorized transport: gateway headers and the session's token on top of DoSimpleRequest.
  virtual TextTask DoRequest(const ServiceUri& uri, WebMethod method, RequestText jsonStr,
                             ServiceSessionPtr overrideSession, ServicesSettingsPtr overrideSettings,
                             RequestHeaders headers) = 0;
  // The plain transport.
  virtual TextTask DoSimpleRequest(const ServiceUri& uri, WebMethod method, RequestText jsonStr, RequestHeaders headers,
                                   ServicesSettingsPtr overrideSettings) = 0;
  // The map serialised first; a map that cannot be written answers CouldNotSerializeRequest.
  TextTask DoRequest(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                     ServiceSessionPtr overrideSession, ServicesSettingsPtr overrideSettings, RequestHeaders headers);

  // The first call marks the client disposed; when disposing, waiters are dropped.
  void Dispose(bool disposing) override;
  bool IsDisposed() const { return disposed_; }

 private:
  // Raises Ready and settles WaitForReady when the client has user authorization.
  void BroadcastIfReady();

  ServiceSessionPtr session_;
  std::optional<sys::TaskCompletionSource<bool>> waitForReadySrc_;
  bool isInternalAuth_ = false;
  std::optional<std::int64_t> qtAppLoadId_;
  std::unique_ptr<ServiceClientJwt> serviceClientJwt_;
  bool disposed_ = false;
  ClientEvent ready_;
};

}  // namespace Qalvi::Qdk::Services::Common
