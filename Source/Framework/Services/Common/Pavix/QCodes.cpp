#include "Source/Framework/Services/Common/Pavix/QCodes.h"

#include "Source/Framework/Core/Infra/DeviceInfo.h"

namespace TovelGames::Framework::Services::Common {

std::int32_t QClientId::Value() { return Core::Infra::DeviceInfo::IsTablet() ? DeviceAndroidTablet : DeviceAndroidPhone; }

std::optional<std::string> ToStringValue(QEnvironment environment) {
  switch (environment) {
    case QEnvironment::Development: return "development";
    case QEnvironment::Staging: return "staging";
    case QEnvironment::Production: return "production";
  }
  return std::nullopt;
}

}  // namespace TovelGames::Framework::Services::Common
