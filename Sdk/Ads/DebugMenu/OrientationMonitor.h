#pragma once
// Watches the screen's orientation for an ad panel whose ad must follow a rotation: a routine on the
// panel that remembers the orientation, then every 0.1 s of scaled time compares it with the current
// one and, on a change, calls the panel back before remembering the new one. One routine at a time:
// starting again replaces the running one. The monitor is a member of its host and stops with it.
// Main thread, routine phase.

#include <functional>
#include <utility>

#include "Engine/Routines/RoutineHandle.h"
#include "Engine/Scene/Component.h"

namespace Qalvi::QADE::DebugMenu {

class OrientationMonitor {
 public:
  static constexpr float kIntervalSeconds = 0.1f;

  OrientationMonitor(stavo::Component& host, std::function<void()> changed)
      : host_(host), changed_(std::move(changed)) {}
  OrientationMonitor(const OrientationMonitor&) = delete;
  OrientationMonitor& operator=(const OrientationMonitor&) = delete;

  // Needs the host's object to be active (an inactive one cannot host routines); otherwise nothing.
  void Start();
  void Stop();

 private:
  stavo::Routine Watch();

  stavo::Component& host_;
  std::function<void()> changed_;
  stavo::RoutineHandle routine_;
};

}  // namespace Qalvi::QADE::DebugMenu
