/*
 * Declares the service as two families of overloads, Assignments and LogEvents, where the shorter
 * forms fill in defaults and forward to the longest. The longest forms share NewBody for the
 * common members and Send for the post. The client, settings and device info are shared pointers
 * set in the constructor and read by the calls.
 */
#pragma once
// The experiment service over the SDK's service client, which owns URL, headers, authorization and
// transport. Keeps nothing between calls.

#include <memory>

#include "Sdk/Core/Platform/DeviceInfoBase.h"
#include "Sdk/Services/Common/Client/ServiceClientBase.h"
#include "Sdk/Services/Common/Settings/ServicesSettings.h"
#include "Sdk/Services/Ulm/IULMService.h"

namespace Qalvi::Qdk::Services::ULM {

class ULMService final : public ULMServiceBase {
 public:
  // A none client or settings is a logged precondition failure.
  ULMService(std::shared_ptr<Common::ServiceClientBase> serviceClient, Common::ServicesSettingsPtr settings,
             std::shared_ptr<Core::Platform::DeviceInfoBase> deviceInfo);

  // Asks for Production and leaves game-wide experiments out.
  sys::Task<AssignmentsResult> Assignments(const ULMExperiments& experiments,
                                           const std::optional<ULMAttributes>& attributes, ULMUser user,
                                           const ULMText& clientIp) override;
  sys::Task<AssignmentsResult> Assignments(const ULMExperiments& experiments,
                                           const std::optional<ULMAttributes>& attributes, ULMUser user,
                                           ULMEnvironment environment, bool includeGamewideExperiments,
                                           const ULMText& clientIp) override;
  // The app id given here is used as it is: none is sent as null, with no fallback to the
  // settings. An empty userId or clientIp is left out of the body.
  sys::Task<AssignmentsResult> Assignments(const ULMExperiments& experiments,
                                           const std::optional<ULMAttributes>& attributes, ULMUser user,
                                           ULMEnvironment environment, bool includeGamewideExperiments,
                                           const ULMText& appId, std::optional<Core::Util::Snid> snid,
                                           const ULMText& userId, const ULMText& clientIp) override;
  sys::Task<LogEventsResult> LogEvents(const ULMEvents& events, ULMUser user, const ULMText& clientIp) override;
  sys::Task<LogEventsResult> LogEvents(const ULMEvents& events, ULMUser user, ULMEnvironment environment,
                                       const ULMText& clientIp) override;

 private:
  // The members every body starts with: "appId", "clientId", "debug", "qid".
  Core::Util::LooseMapPtr NewBody(const ULMText& appId, const ULMUser& user) const;
  // Takes over the body, so its members must be set before the call.
  sys::Task<Common::ServiceClientJsonResult> Send(const char* path, Core::Util::LooseMapPtr body) const;

  std::shared_ptr<Common::ServiceClientBase> _serviceClient;
  // Source of the app id for the forms that don't take one; may be null.
  Common::ServicesSettingsPtr _settings;
  // May be null, in which case the client id is sent as Unknown.
  std::shared_ptr<Core::Platform::DeviceInfoBase> _deviceInfo;
};

}  // namespace Qalvi::Qdk::Services::ULM
