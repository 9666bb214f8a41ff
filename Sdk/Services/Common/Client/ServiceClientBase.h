#pragma once
// The one way the SDK's services talk to the parent company's service gateway. A caller names a path
// under the gateway's base URL, a method and an optional JSON body (a map or ready JSON text) and gets a
// task of a ServiceClientResult: the answer's text, or its JSON object for the JSON forms. Failures are
// results, never faults. The client also holds the session whose token authorizes the requests and
// reports through SessionExpired when the gateway says that session is gone.
//
// Clients are owned through std::shared_ptr: answers in flight reach their client weakly.
//
// The forms differ in what they take; those without override settings use Settings(), those without an
// override session use the current one. Every argument that may be none is a pointer or an optional.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Base/Event.h"
#include "Base/Tasks/Task.h"
#include "Sdk/Core/Collections/LooseData.h"
#include "Sdk/Core/Events/SafeEvent.h"
#include "Sdk/Core/Net/WebTypes.h"
#include "Sdk/Core/Results/Result.h"
#include "Sdk/Core/Util/IDisposable.h"
#include "Sdk/Services/Common/Client/ServiceClientResult.h"
#include "Sdk/Services/Common/Session/ServiceClientJwtError.h"
#include "Sdk/Services/Common/Session/ServiceSession.h"
#include "Sdk/Services/Common/Settings/ServicesSettings.h"

namespace Qalvi::Qdk::Services::Common {

// A path under the base URL; none is refused.
using ServiceUri = std::optional<std::string>;
// A JSON body as a map of plain values (texts, numbers, flags, lists, nested maps); null: no body.
using RequestParams = Core::Util::LooseMapPtr;
// A JSON body as ready text; none: no body.
using RequestText = std::optional<std::string>;
using RequestHeaders = std::optional<Core::Net::StringMap>;
using TextTask = sys::Task<ServiceClientTextResult>;
using JsonTask = sys::Task<ServiceClientJsonResult>;
using JwtLoginResult = Core::Util::Result<ServiceClientJwtError>;

class ServiceClientBase : public Core::Util::IDisposable, public std::enable_shared_from_this<ServiceClientBase> {
 public:
  using WebMethod = Core::Net::WebMethod;
  // Handlers receive the client.
  using ClientEvent = sys::Event<ServiceClientBase&>;
  using ClientHandler = ClientEvent::Handler;

  ServiceClientBase() = default;
  ServiceClientBase(const ServiceClientBase&) = delete;
  ServiceClientBase& operator=(const ServiceClientBase&) = delete;
  ~ServiceClientBase() override = default;

  void Dispose() final { Dispose(true); }

  // --- JSON answers
  virtual JsonTask RequestJson(const ServiceUri& uri, WebMethod method);
  virtual JsonTask RequestJson(const ServiceUri& uri, WebMethod method, RequestParams requestParams);
  virtual JsonTask RequestJson(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                               ServicesSettingsPtr overrideSettings) = 0;
  virtual JsonTask RequestJson(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                               ServiceSessionPtr overrideSession);
  virtual JsonTask RequestJson(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                               ServiceSessionPtr overrideSession, ServicesSettingsPtr overrideSettings) = 0;
  virtual JsonTask RequestJson(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                               ServiceSessionPtr overrideSession, ServicesSettingsPtr overrideSettings,
                               RequestHeaders headers) = 0;
  virtual JsonTask RequestJsonWithString(const ServiceUri& uri, WebMethod method, RequestText request);
  virtual JsonTask RequestJsonWithString(const ServiceUri& uri, WebMethod method, RequestText request,
                                         ServicesSettingsPtr overrideSettings) = 0;

  // --- text answers
  virtual TextTask RequestString(const ServiceUri& uri, WebMethod method, RequestParams requestParams);
  virtual TextTask RequestString(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                                 ServicesSettingsPtr overrideSettings) = 0;
  virtual TextTask RequestString(const ServiceUri& uri, WebMethod method);
  virtual TextTask RequestString(const ServiceUri& uri, WebMethod method, RequestText request);
  virtual TextTask RequestString(const ServiceUri& uri, WebMethod method, RequestText request,
                                 ServicesSettingsPtr overrideSettings) = 0;
  // The base class answers a failure.
  virtual TextTask RequestString(const ServiceUri& uri, WebMethod method, RequestText request,
                                 ServiceSessionPtr overrideSession, ServicesSettingsPtr overrideSettings);
  virtual TextTask RequestString(const ServiceUri& uri, WebMethod method, RequestText request,
                                 ServiceSessionPtr overrideSession, ServicesSettingsPtr overrideSettings,
                                 RequestHeaders headers) = 0;
  virtual TextTask RequestString(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                                 ServiceSessionPtr overrideSession);
  virtual TextTask RequestString(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                                 ServiceSessionPtr overrideSession, ServicesSettingsPtr overrideSettings) = 0;
  virtual TextTask RequestString(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                                 ServiceSessionPtr overrideSession, ServicesSettingsPtr overrideSettings,
                                 RequestHeaders headers) = 0;

  // --- without the session's authorization
  virtual TextTask SimpleRequestString(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                                       RequestHeaders headers);
  virtual TextTask SimpleRequestString(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                                       RequestHeaders headers, ServicesSettingsPtr overrideSettings) = 0;
  // The base class answers a failure.
  virtual TextTask SimpleRequestString(const ServiceUri& uri, WebMethod method, RequestText jsonStr,
                                       RequestHeaders headers, ServicesSettingsPtr overrideSettings);
  virtual JsonTask SimpleRequestJson(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                                     RequestHeaders headers);
  virtual JsonTask SimpleRequestJson(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                                     RequestHeaders headers, ServicesSettingsPtr overrideSettings) = 0;

  // --- the session
  // Completes with true once the client has user authorization; an empty task once disposed.
  virtual sys::Task<bool> WaitForReady() = 0;
  // Requests then carry "auth-type" "app" and no "Authorization".
  virtual void SetInternalAuth() = 0;
  virtual void SetSession(ServiceSessionPtr session) = 0;
  // Turns the parent company's JWT ("JWT." and the token) into the current session.
  virtual sys::Task<JwtLoginResult> SetSessionFromJwt(const std::optional<std::string>& jwt);
  virtual void SetQtAppLoadId(std::optional<std::int64_t> qtAppLoadId) = 0;
  virtual bool HasUserAuth() const = 0;
  virtual bool HasInternalAuth() const;
  virtual ServiceSessionPtr Session() const = 0;
  // Raised when a session with user authorization has been set.
  virtual sys::SubscriptionId AddReadyHandler(ClientHandler handler) = 0;
  virtual bool RemoveReadyHandler(sys::SubscriptionId id) = 0;
  // None once disposed.
  virtual ServicesSettingsPtr Settings() const = 0;

  // Raised when the gateway reports the session lost; each handler runs separately, a throwing one is
  // logged and skipped.
  Core::Util::SafeEvent<ServiceClientBase&>& SessionExpired() { return sessionExpired_; }
  void RaiseSessionExpired();

 protected:
  virtual void Dispose(bool disposing) = 0;

 private:
  Core::Util::SafeEvent<ServiceClientBase&> sessionExpired_;
};

}  // namespace Qalvi::Qdk::Services::Common
