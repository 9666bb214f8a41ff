/*
 * Keeps one paused flag that app pauses and interstitial ads share, and both change it through
 * SetPaused. Only the ad handlers also tell the analytics component.
 */
#include "Game/Shell/PauseFixer/PauseFixer.h"

#include "Engine/Core/Application.h"
#include "Engine/Host/Engine.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Framework/Services/Analytics/SDK/Adapters/SceneAdapter.h"

namespace Plovix::Shell {
namespace {

// Handles from an engine that has ended read as gone.
stavo::Ref<PauseFixer> gInstance;

}  // namespace

sys::Event<bool>& PauseFixer::OnAppPause() {
  // Belongs to no instance, so handlers can subscribe before a pause fixer exists and stay
  // subscribed after it is destroyed.
  static sys::Event<bool> event;
  return event;
}

stavo::Ref<PauseFixer> PauseFixer::instance() { return gInstance; }

bool PauseFixer::isInitialized() { return static_cast<bool>(gInstance); }

void PauseFixer::Awake() {
  gInstance = stavo::Ref<PauseFixer>(*this);
  if (stavo::Application::isPlaying()) stavo::Engine::Current().DontDestroyOnLoad(GetSceneObject());
}

void PauseFixer::OnApplicationPause(bool paused) {
  // Repeats are dropped: if the app is paused while an ad already counts as a pause, no second
  // event is raised.
  if (paused != isPaused_) SetPaused(paused);
}

void PauseFixer::HandleInterstitialDisplayed() {
  if (isPaused_) return;
  SetPaused(true);
  ForwardToAnalytics(true);
}

void PauseFixer::HandleInterstitialDismissed() {
  if (!isPaused_) return;
  SetPaused(false);
  ForwardToAnalytics(false);
}

void PauseFixer::ForwardToAnalytics(bool paused) {
  using TovelGames::Framework::Services::Analytics::SDK::Adapters::SceneAdapter;
  // The search runs again only while the handle is empty.
  if (!_gaSceneAdapter) _gaSceneAdapter = stavo::Engine::Current().FindObjectOfType<SceneAdapter>();
  if (stavo::Component* adapter = _gaSceneAdapter.Get()) {
    adapter->GetSceneObject().SendMessage(SceneAdapter::PauseMessage, sys::Object(paused),
                                          stavo::SendMessageOptions::DontRequireReceiver);
  }
}

void PauseFixer::SetPaused(bool paused) {
  // Set before the raise, so a handler that calls back in meets the new state.
  isPaused_ = paused;
  OnAppPause().Raise(paused);
}

}  // namespace Plovix::Shell
