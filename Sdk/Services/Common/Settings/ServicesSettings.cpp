#include "Sdk/Services/Common/Settings/ServicesSettings.h"

#include "Base/Exception.h"
#include "Sdk/Core/Preconditions/Preconditions.h"
#include "Sdk/Core/QLogger/Log.h"

namespace Qalvi::Qdk::Services::Common {

using Core::ErrorHandling::Preconditions;

const std::map<QalviServicesEnvironment, std::string>& ServicesSettings::QalviServicesUrls() {
  static const std::map<Common::QalviServicesEnvironment, std::string> urls{
      {Common::QalviServicesEnvironment::Production, "https://api.qalvi.com/"},
      {Common::QalviServicesEnvironment::Staging, "https://api-staging.qalvi.com/"},
      {Common::QalviServicesEnvironment::Internal, "https://api-internal.qalvi.com/"},
      {Common::QalviServicesEnvironment::GlobalAccelerator, "https://ga.api.qalvi.com/"},
  };
  return urls;
}

ServicesSettings::Builder::Builder() { values_.serviceTimeout_ = sys::TimeSpan::FromSeconds(10); }

ServicesSettings::Builder::Builder(const ServicesSettings& settings) : values_(settings) {
  values_.allowNullHttpResponses_ = false;
}

ServicesSettings::Builder& ServicesSettings::Builder::QalviAppId(std::optional<std::string> value) {
  values_.qalviAppId_ = std::move(value);
  return *this;
}

ServicesSettings::Builder& ServicesSettings::Builder::QalviServiceUrl(std::optional<std::string> value) {
  values_.qalviServiceUrl_ = std::move(value);
  return *this;
}

ServicesSettings::Builder& ServicesSettings::Builder::ServiceTimeoutTimeSpan(sys::TimeSpan value) {
  values_.serviceTimeout_ = value;
  return *this;
}

ServicesSettings::Builder& ServicesSettings::Builder::ThreadDispatcher(
    std::shared_ptr<Core::Threading::ThreadDispatcherBase> value) {
  values_.threadDispatcher_ = std::move(value);
  return *this;
}

ServicesSettings::Builder& ServicesSettings::Builder::MinimumCompressionLength(std::optional<std::uint32_t> value) {
  values_.minimumCompressionLength_ = value;
  return *this;
}

ServicesSettings::Builder& ServicesSettings::Builder::QalviServicesEnvironment(Common::QalviServicesEnvironment value) {
  values_.environment_ = value;
  return *this;
}

ServicesSettings::Builder& ServicesSettings::Builder::AllowNullHttpResponses(bool value) {
  values_.allowNullHttpResponses_ = value;
  return *this;
}

ServicesSettings::Builder& ServicesSettings::Builder::AllowCustomServiceUrl(bool value) {
  allowCustomServiceUrl_ = value;
  return *this;
}

ServicesSettings::Builder& ServicesSettings::Builder::QalviExternalServiceUrl(std::string value) {
  values_.qalviExternalServiceUrl_ = std::move(value);
  return *this;
}

ServicesSettings ServicesSettings::Builder::Build() const {
  Preconditions::NotNull(values_.qalviAppId_, "ServicesSettings.QalviAppId");
  Preconditions::True(values_.serviceTimeout_.TotalSeconds() >= 0, "ServiceTimeoutTimeSpan is negative.");
  ServicesSettings settings = values_;
  const auto known = QalviServicesUrls().find(settings.environment_);
  if (known == QalviServicesUrls().end()) {
    throw sys::ArgumentOutOfRangeException("Unknown services environment. (Parameter 'QalviServicesEnvironment')");
  }
  const std::string& environmentUrl = known->second;
  if (!settings.qalviServiceUrl_ || settings.qalviServiceUrl_->empty()) {
    settings.qalviServiceUrl_ = environmentUrl;
  } else if (!allowCustomServiceUrl_ && *settings.qalviServiceUrl_ != environmentUrl) {
    Core::QLogger::Log<ServicesSettings>::Warn("ServiceSettings.Build(): QalviServiceUrl={0} does not match {1}.",
                                               *settings.qalviServiceUrl_, settings.environment_);
  }
  return settings;
}

}  // namespace Qalvi::Qdk::Services::Common
