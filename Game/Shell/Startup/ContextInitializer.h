#pragma once

#include "Game/Shell/Startup/DeploymentSettings.h"
#include "Source/Framework/Core/Context/IContextInitializer.h"

namespace Plovix::Shell {

// Every setting the framework's services read at start-up: compliance switches, the AB-test policy,
// analytics and attribution, the compliance secret and sunset date, the crash reporter, the parent
// company's app id and the ads settings with the game's slots, and the ad engine's server. Values an
// earlier initialiser wrote stay.
class ContextInitializer final : public TovelGames::Framework::Core::IContextInitializer {
 public:
  explicit ContextInitializer(DeploymentSettings settings) : settings_(std::move(settings)) {}
  void Initialize() override;

 private:
  DeploymentSettings settings_;
};

}  // namespace Plovix::Shell
