#include "Sdk/Ads/DebugMenu/OrientationMonitor.h"

#include "Engine/Host/Screen.h"
#include "Engine/Routines/Waits.h"
#include "Engine/Scene/SceneObject.h"

namespace Qalvi::QADE::DebugMenu {

void OrientationMonitor::Start() {
  Stop();
  if (!host_.GetSceneObject().ActiveInHierarchy()) return;
  routine_ = host_.StartRoutine(Watch());
}

void OrientationMonitor::Stop() { host_.StopRoutine(routine_); }

// The callback may stop this very routine (a banner is disposed and made again); the engine ends it
// once the step returns, so the frame stays valid until then.
stavo::Routine OrientationMonitor::Watch() {
  stavo::ScreenOrientation remembered = stavo::Screen::orientation();
  while (true) {
    co_yield stavo::WaitForSeconds{kIntervalSeconds};
    const stavo::ScreenOrientation current = stavo::Screen::orientation();
    if (current == remembered) continue;
    changed_();
    remembered = current;
  }
}

}  // namespace Qalvi::QADE::DebugMenu
