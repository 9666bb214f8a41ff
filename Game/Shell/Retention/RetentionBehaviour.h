#pragma once
// Feeds the retention tracker the app's start, pause, resume and quit. Lives across scene loads; it
// needs the persistence and analytics services, so it is made after the framework has started.

#include <memory>

#include "Engine/Scene/Component.h"
#include "Game/Shell/Retention/RetentionTracker.h"

namespace Plovix::Shell {

class RetentionBehaviour final : public stavo::Component {
 public:
  // Set once a behaviour has been made in this process.
  static bool isInitialized();

 protected:
  void Awake() override;
  void Start() override { tracker_->OnResume(); }
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { tracker_->OnPause(); }

 private:
  std::unique_ptr<RetentionTracker> tracker_;
};

}  // namespace Plovix::Shell
