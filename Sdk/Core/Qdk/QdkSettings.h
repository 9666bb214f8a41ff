#pragma once

#include <string>
#include <utility>

namespace Qalvi::Core::Util {

// The container's own settings; the builder serves the instance it was made with as QdkSettings.
class QdkSettings {
 public:
  QdkSettings(std::string appId, std::string appVersion) : AppId(std::move(appId)), AppVersion(std::move(appVersion)) {}

  const std::string AppId;
  const std::string AppVersion;
};

}  // namespace Qalvi::Core::Util
