#pragma once
// One start of the application in a kill test's child or checker: the engine on the engine folder and
// the services the store under test needs, made once the engine is up (they open its data folder) and
// registered as the application registers them; the shell's providers and the engine go when it ends.

#include <filesystem>
#include <memory>

#include "Engine/Host/HeadlessHost.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"

namespace Plovix::CrashKill {

class ShellStart {
 public:
  using Services = TovelGames::Framework::Core::ServiceBatch (*)();

  ShellStart(const std::filesystem::path& engineRoot, Services services)
      : host_(std::make_unique<stavo::HeadlessHost>(stavo::testing::TestConfig(engineRoot))) {
    TovelGames::Framework::Core::ServiceLocator::Instance().LoadServices(services());
  }
  ShellStart(const ShellStart&) = delete;
  ShellStart& operator=(const ShellStart&) = delete;
  ~ShellStart() {
    Shell::ServiceProvider::Destroy();
    host_.reset();
  }

  stavo::HeadlessHost& Host() const { return *host_; }

 private:
  std::unique_ptr<stavo::HeadlessHost> host_;
};

}  // namespace Plovix::CrashKill
