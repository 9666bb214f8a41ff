#pragma once
// The per-frame pump of the sign-in-with-Apple plug-in: each frame's update lets the authentication
// manager deliver its callbacks on the main thread. It only observes the manager, which the service
// owns, so a pump that outlives the service does nothing.

#include <memory>

#include "Engine/AppleAuth/AppleAuthManager.h"
#include "Engine/Scene/Component.h"

namespace TovelGames::Framework::Services::Social::AppleSignIn {

class AppleSignInServiceUpdater final : public stavo::Component {
 public:
  void Init(std::weak_ptr<stavo::AppleAuth::AppleAuthManager> manager);

 protected:
  void Update() override;

 private:
  std::weak_ptr<stavo::AppleAuth::AppleAuthManager> manager_;
};

}  // namespace TovelGames::Framework::Services::Social::AppleSignIn
