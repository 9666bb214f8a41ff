#include "Game/Shell/Retention/RetentionBehaviour.h"

#include <atomic>

#include "Engine/Core/Application.h"
#include "Engine/Host/Engine.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Source/Framework/Services/Analytics/IAnalyticsService.h"

namespace Plovix::Shell {
namespace {

std::atomic<bool> gInitialized{false};

constexpr std::string_view kAttributionImplementationId = "AppsFlyer";

}  // namespace

bool RetentionBehaviour::isInitialized() { return gInitialized; }

void RetentionBehaviour::Awake() {
  auto persistence = ServiceProvider::GetDB();
  auto analytics = ServiceProvider::GetAnalytics()->GetImplementationById(kAttributionImplementationId);
  tracker_ = std::make_unique<RetentionTracker>(std::move(persistence), std::move(analytics));
  if (stavo::Application::isPlaying()) stavo::Engine::Current().DontDestroyOnLoad(GetSceneObject());
  gInitialized = true;
}

void RetentionBehaviour::OnApplicationPause(bool paused) {
  if (paused) {
    tracker_->OnPause();
  } else {
    tracker_->OnResume();
  }
}

}  // namespace Plovix::Shell
