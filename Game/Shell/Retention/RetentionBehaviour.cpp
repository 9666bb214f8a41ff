/*
 * Creates a RetentionTracker on Awake and passes it the app's lifecycle calls: start and unpause
 * count as a resume, pause and quit as a pause. Each of those handlers first checks tracker_,
 * which stays null when a service lookup in Awake throws.
 */
#include "Game/Shell/Retention/RetentionBehaviour.h"

#include "Engine/Core/Application.h"
#include "Engine/Host/Engine.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Source/Framework/Services/Analytics/IAnalyticsService.h"

namespace Plovix::Shell {
namespace {

constexpr std::string_view kAttributionImplementationId = "AppsFlyer";

}  // namespace

bool RetentionBehaviour::isInitialized() {
  for (const auto& behaviour : stavo::Engine::Current().FindObjectsOfType<RetentionBehaviour>()) {
    if (behaviour->tracker_) return true;
  }
  return false;
}

void RetentionBehaviour::Awake() {
  auto persistence = ServiceProvider::GetDB();
  auto analytics = ServiceProvider::GetAnalytics()->GetImplementationById(kAttributionImplementationId);
  tracker_ = std::make_unique<RetentionTracker>(std::move(persistence), std::move(analytics));
  if (stavo::Application::isPlaying()) stavo::Engine::Current().DontDestroyOnLoad(GetSceneObject());
}

void RetentionBehaviour::Start() {
  // A pause date left by the previous run is judged here, so a relaunch counts as a return just as
  // an unpause does.
  if (tracker_) tracker_->OnResume();
}

void RetentionBehaviour::OnApplicationPause(bool paused) {
  if (!tracker_) return;
  if (paused) {
    tracker_->OnPause();
  } else {
    tracker_->OnResume();
  }
}

void RetentionBehaviour::OnApplicationQuit() {
  // Stores the leaving time for the next launch to measure from.
  if (tracker_) tracker_->OnPause();
}

}  // namespace Plovix::Shell
