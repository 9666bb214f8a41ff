#pragma once
// The application facts of the platform the engine runs on, created on first use.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Source/Framework/Core/Infra/IApplicationInfo.h"

namespace TovelGames::Framework::Core::Infra {

class ApplicationInfo {
 public:
  static std::string Version();
  static std::int32_t BuildNumber();
  static std::string BundleIdentifier();
  static Infra::Environment Environment();
  static Mode RunMode();
  static std::optional<std::string> ApplicationId();
  static std::string CurrentLocale();
  static std::int32_t ApplicationIconBadgeNumber();
  static void SetApplicationIconBadgeNumber(std::int32_t number);

  // Creates it on first use: Android's on Android, the default elsewhere.
  static IApplicationInfo& GetPlatformApplicationInfo();
  // Replaces the platform information (none: created again on next use), for tests.
  static void SetPlatformApplicationInfo(std::unique_ptr<IApplicationInfo> info);
};

}  // namespace TovelGames::Framework::Core::Infra
