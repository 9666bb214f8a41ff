#pragma once
// What every service of the SDK that talks to the service gateway reads: the app id, the gateway's base
// URL, the client's own time-out and the dispatcher its timers run on, the compression threshold, the
// environment the URL belongs to and whether empty answers count. Made by ServicesSettings::Builder and
// shared, unchanged, through std::shared_ptr<const ServicesSettings>.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Base/DateTime.h"
#include "Sdk/Core/Threading/ThreadDispatcherBase.h"
#include "Sdk/Services/Common/Settings/QalviServicesEnvironment.h"

namespace Qalvi::Qdk::Services::Common {

class ServicesSettings {
 public:
  class Builder;

  // Each an HTTPS base URL ending with "/".
  static const std::map<Common::QalviServicesEnvironment, std::string>& QalviServicesUrls();
  // The parent company's external API host, which turns a JWT into a player id.
  static constexpr std::string_view DefaultExternalServiceUrl = "https://external.api.qalvi.com/";

  const std::optional<std::string>& QalviAppId() const { return qalviAppId_; }
  // Ends with "/"; request paths are appended to it.
  const std::optional<std::string>& QalviServiceUrl() const { return qalviServiceUrl_; }
  sys::TimeSpan ServiceTimeoutTimeSpan() const { return serviceTimeout_; }
  const std::shared_ptr<Core::Threading::ThreadDispatcherBase>& ThreadDispatcher() const { return threadDispatcher_; }
  // Bodies of at least this many bytes are gzip-compressed; none: never.
  std::optional<std::uint32_t> MinimumCompressionLength() const { return minimumCompressionLength_; }
  Common::QalviServicesEnvironment QalviServicesEnvironment() const { return environment_; }
  // A successful web answer without body text counts as success.
  bool AllowNullHttpResponses() const { return allowNullHttpResponses_; }
  // Base URL of the session log-in's host; a setting so that it can point elsewhere (tests: 127.0.0.1).
  const std::string& QalviExternalServiceUrl() const { return qalviExternalServiceUrl_; }

 private:
  ServicesSettings() = default;

  std::optional<std::string> qalviAppId_;
  std::optional<std::string> qalviServiceUrl_;
  sys::TimeSpan serviceTimeout_{};
  std::shared_ptr<Core::Threading::ThreadDispatcherBase> threadDispatcher_;
  std::optional<std::uint32_t> minimumCompressionLength_ = 512;
  Common::QalviServicesEnvironment environment_ = Common::QalviServicesEnvironment::Production;
  bool allowNullHttpResponses_ = false;
  std::string qalviExternalServiceUrl_{DefaultExternalServiceUrl};
};

// Reusable: each Build makes a new settings object.
class ServicesSettings::Builder {
 public:
  // Ten seconds, 512 bytes, Production.
  Builder();
  // Everything of `settings` but AllowNullHttpResponses, which starts off like AllowCustomServiceUrl.
  explicit Builder(const ServicesSettings& settings);

  Builder& QalviAppId(std::optional<std::string> value);
  Builder& QalviServiceUrl(std::optional<std::string> value);
  Builder& ServiceTimeoutTimeSpan(sys::TimeSpan value);
  Builder& ThreadDispatcher(std::shared_ptr<Core::Threading::ThreadDispatcherBase> value);
  Builder& MinimumCompressionLength(std::optional<std::uint32_t> value);
  Builder& QalviServicesEnvironment(Common::QalviServicesEnvironment value);
  Builder& AllowNullHttpResponses(bool value);
  // Without it a URL other than the environment's is kept with a warning.
  Builder& AllowCustomServiceUrl(bool value);
  Builder& QalviExternalServiceUrl(std::string value);

  // An absent app id or a negative time-out is a logged precondition failure; the settings are built
  // anyway. No URL: the environment's.
  ServicesSettings Build() const;

 private:
  ServicesSettings values_;
  bool allowCustomServiceUrl_ = false;
};

using ServicesSettingsPtr = std::shared_ptr<const ServicesSettings>;

}  // namespace Qalvi::Qdk::Services::Common
