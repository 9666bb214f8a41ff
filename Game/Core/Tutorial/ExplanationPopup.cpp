#include "Game/Core/Tutorial/ExplanationPopup.h"

#include "Engine/Core/Time.h"
#include "Engine/Routines/Waits.h"
#include "Game/Core/Tutorial/TutorialAnalytics.h"

namespace Plovix::Game {

void ExplanationPopup::OnMenuWillAppear() {
  if (settings_.animator && !pumping_) {
    // By hand only, so the presentation's own frames at full time scale do not count twice.
    previousMode_ = settings_.animator->UpdateMode();
    settings_.animator->SetUpdateMode(stavo::AnimatorUpdateMode::Manual);
    pumping_ = true;
    pump_ = StartRoutine(PumpAnimator());
  }
  SendTutorialEvent(settings_.tutorialType);
}

void ExplanationPopup::OnMenuDidAppear() { stavo::Time::SetTimeScale(0); }

void ExplanationPopup::OnMenuWillDisappear() { StopPumping(); }

void ExplanationPopup::OnMenuDidDisappear() { stavo::Time::SetTimeScale(1); }

void ExplanationPopup::OnDestroy() { StopPumping(); }

void ExplanationPopup::StopPumping() {
  if (!pumping_) return;
  pumping_ = false;
  StopRoutine(pump_);
  if (settings_.animator) settings_.animator->SetUpdateMode(previousMode_);
}

stavo::Routine ExplanationPopup::PumpAnimator() {
  for (;;) {
    co_yield stavo::NextFrame{};
    if (settings_.animator) settings_.animator->Advance(stavo::Time::unscaledDeltaTime());
  }
}

}  // namespace Plovix::Game
