/*
 * Folds focus and minimise changes into one pause state, so minimising a window that has already
 * lost focus sends the engine no second pause.
 */
#include "Engine/Desktop/DesktopLifecycle.h"

namespace stavo {

void DesktopLifecycle::OnFocus(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  if (!focused) engine_.NotifyFocus(false);
  FollowPause();
  if (focused) engine_.NotifyFocus(true);
}

void DesktopLifecycle::OnMinimised(bool minimised) {
  minimised_ = minimised;
  FollowPause();
}

void DesktopLifecycle::FollowPause() {
  const bool paused = minimised_ || !focused_;
  if (paused == paused_) return;
  paused_ = paused;
  engine_.NotifyPause(paused);
}

}  // namespace stavo
