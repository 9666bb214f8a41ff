#pragma once
// Feeds the retention tracker the app's start, pause, resume and quit. Lives across scene loads; it
// needs the persistence and analytics services, so it is made after the framework has started.

#include <memory>

#include "Engine/Scene/Component.h"
#include "Game/Shell/Retention/RetentionTracker.h"

namespace Plovix::Shell {

class RetentionBehaviour final : public stavo::Component {
 public:
  // Whether a behaviour is tracking in the running engine (the app keeps it across scene loads).
  static bool isInitialized();

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  // None when Awake failed (a service it needs was missing): the behaviour then tracks nothing.
  std::unique_ptr<RetentionTracker> tracker_;
};

}  // namespace Plovix::Shell
