/*
 * Wraps the type in a fresh parameter map and passes it to the analytics service, which is fetched
 * from the provider on each call.
 */
#include "Game/Core/Tutorial/TutorialAnalytics.h"

#include "Game/Shell/Providers/ServiceProvider.h"
#include "Source/Framework/Services/Analytics/IAnalyticsService.h"

namespace Plovix::Game {

void SendTutorialEvent(const std::string& type) {
  TovelGames::Framework::Services::Analytics::AnalyticsStringMap parameters;
  parameters.Add("type", type);
  Shell::ServiceProvider::GetAnalytics()->TrackEvent("tutorial", parameters);
}

}  // namespace Plovix::Game
