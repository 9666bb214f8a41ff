#pragma once
// The service client over the parent company's web client. Each request gets the gateway's headers
// ("app-id", "client-id", the session's "Authorization", "Qt-App-Load-Id" when set), a gzip body when
// that saves bytes at or above the settings' threshold, and the client's own time-out on the settings'
// dispatcher. Requests and answers are logged at Info with "Authorization", the answer's "Set-Cookie" and
// every other secret-named header or JSON member ("token", "secret", "sso_token" among them) shown as
// "[Redacted]"; an answer's body shows only as its size and fingerprint. A 403 whose authorization class says the session is
// gone raises SessionExpired once per ready session; the failed result still reaches the caller.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Sdk/Core/Net/WebClientBase.h"
#include "Sdk/Core/Platform/DeviceInfoBase.h"
#include "Sdk/Services/Common/Client/ServiceClientCommon.h"

namespace Qalvi::Qdk::Services::Common {

class ServiceClient final : public ServiceClientCommon {
 public:
  using ServiceClientBase::Dispose;

  // A missing web client or settings is a logged precondition failure; then neither is kept.
  ServiceClient(std::shared_ptr<Core::Net::WebClientBase> webClient, ServicesSettingsPtr settings,
                std::shared_ptr<Core::Platform::DeviceInfoBase> deviceInfo);
  ~ServiceClient() override;

  // None (a logged "disposed" precondition failure) once disposed.
  ServicesSettingsPtr Settings() const override;

  // The request as a command line for a terminal HTTP tool, for debugging by hand. The authorization
  // and every other secret header or body member show as "[Redacted]" (sys::LogRedaction).
  static std::string CurlCall(Core::Net::WebRequestBase& request, const std::optional<std::string>& json,
                              bool includeCurlCommand);

 protected:
  using ServiceClientCommon::DoRequest;
  TextTask DoRequest(const ServiceUri& uri, WebMethod method, RequestText jsonStr, ServiceSessionPtr overrideSession,
                     ServicesSettingsPtr overrideSettings, RequestHeaders headers) override;
  TextTask DoSimpleRequest(const ServiceUri& uri, WebMethod method, RequestText jsonStr, RequestHeaders headers,
                           ServicesSettingsPtr overrideSettings) override;
  void Dispose(bool disposing) override;

 private:
  void HandleServiceSessionReady();
  // Ends the session when a 403 answer to request `requestId` says it is gone.
  void CheckSessionExpiry(std::int32_t requestId, const ServiceClientTextResult& result);

  std::shared_ptr<Core::Platform::DeviceInfoBase> deviceInfo_;
  std::shared_ptr<Core::Net::WebClientBase> webClient_;
  ServicesSettingsPtr settings_;
  std::int32_t currentRequestId_ = 0;
  std::int32_t sessionRestoredRequestId_ = -1;
  bool isSessionValid_ = false;
  bool disposed_ = false;
  std::optional<sys::SubscriptionId> readySubscription_;
};

}  // namespace Qalvi::Qdk::Services::Common
