#pragma once
// The window's life as a phone application's: losing focus gives focus(false) then pause(true), getting it
// back pause(false) then focus(true); minimising pauses and restoring resumes. The game stays paused
// while the window is minimised or unfocused, and hears each change once. Platform-events phase, main
// thread; the engine delivers what is queued in the same phase.

#include "Engine/Host/Engine.h"

namespace stavo {

class DesktopLifecycle {
 public:
  explicit DesktopLifecycle(Engine& engine) : engine_(engine) {}

  void OnFocus(bool focused);
  void OnMinimised(bool minimised);

 private:
  void FollowPause();

  Engine& engine_;
  bool focused_ = true;
  bool minimised_ = false;
  bool paused_ = false;
};

}  // namespace stavo
