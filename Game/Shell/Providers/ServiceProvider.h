#pragma once
// One-line accessors of the process-wide services the game uses, over the framework's service locator.
// Each throws TVException 60400003 (and logs it) when its service is not registered and started.

#include <memory>

#include "Source/Framework/Core/Audio/IAudio.h"
#include "Source/Framework/Services/Analytics/IAnalyticsService.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"

namespace Plovix::Shell {

class ServiceProvider {
 public:
  ServiceProvider() = delete;

  static std::shared_ptr<TovelGames::Framework::Services::Persistence::IPersistencyService> GetDB();
  static std::shared_ptr<TovelGames::Framework::Services::Analytics::IAnalyticsService> GetAnalytics();
  static std::shared_ptr<TovelGames::Framework::Core::Audio::IAudio> GetAudio();

  // Destroys every started service of the locator.
  static void Destroy();
};

}  // namespace Plovix::Shell
