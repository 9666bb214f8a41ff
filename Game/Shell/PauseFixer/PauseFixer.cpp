#include "Game/Shell/PauseFixer/PauseFixer.h"

#include "Engine/Core/Application.h"
#include "Engine/Host/Engine.h"

namespace Plovix::Shell {
namespace {

// Handles from an engine that has ended read as gone.
stavo::Ref<PauseFixer> gInstance;

}  // namespace

sys::Event<bool>& PauseFixer::OnAppPause() {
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
  if (paused != isPaused_) SetPaused(paused);
}

void PauseFixer::HandleInterstitialDisplayed() {
  if (!isPaused_) SetPaused(true);
}

void PauseFixer::HandleInterstitialDismissed() {
  if (isPaused_) SetPaused(false);
}

void PauseFixer::SetPaused(bool paused) {
  isPaused_ = paused;
  OnAppPause().Raise(paused);
}

}  // namespace Plovix::Shell
