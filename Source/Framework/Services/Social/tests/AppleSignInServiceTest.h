#pragma once
// The Sign in with Apple service over the plug-in's stand-in on iOS, in a container with persistence
// and a fixed user, its migration client pointed at the local migration fake.

#include <gtest/gtest.h>

#include <memory>

#include "Engine/AppleAuth/AppleAuthStandIn.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/StepUntil.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"
#include "Source/Framework/Services/Social/AppleSignIn/AppleSignInService.h"
#include "Source/Framework/Services/Social/Testing/PublisherMigrationFake.h"
#include "Source/Framework/Services/User/Testing/FixedUserService.h"

namespace TovelGames::Framework::Services::Social::AppleSignIn::Testing {

using stavo::AppleAuth::AppleAuthStandIn;

class AppleSignInServiceTest : public stavo::testing::EngineTest {
 protected:
  AppleSignInServiceTest() {
    GetEngine().GetApplication().platform = stavo::RuntimePlatform::IPhonePlayer;
    AppleAuthStandIn::Instance().Reset();
    AppleAuthStandIn::Instance().SetPlatformSupported(true);
    migration.PutSettingsContext();
  }
  ~AppleSignInServiceTest() override {
    Core::ServiceLocator::Instance().Destroy();
    Core::Context::Destroy();
    AppleAuthStandIn::Instance().Reset();
  }

  // A fresh container with a new service, as at a new start of the game.
  void Load() {
    Core::ServiceLocator::Instance().Destroy();
    service = std::make_shared<AppleSignInService>();
    Core::ServiceLocator::Instance().LoadServices(
        Core::ServiceBatch()
            .Add<Persistence::IPersistencyService>(persistence)
            .Add<User::IUserService>(std::make_shared<User::Testing::FixedUserService>())
            .Add<IAppleSignInService>(service));
  }
  // Loaded and initialised.
  std::shared_ptr<AppleSignInService> Start() {
    Load();
    service->Initialize();
    return service;
  }
  void Frames(int count = 3) { Host().RunFrames(count); }
  bool Until(const std::function<bool()>& done) { return stavo::testing::StepUntil(Host(), done); }

  Social::Testing::PublisherMigrationFake migration;
  std::shared_ptr<Persistence::IPersistencyService> persistence = Persistence::Testing::NewPreferencesPersistence();
  std::shared_ptr<AppleSignInService> service;
};

}  // namespace TovelGames::Framework::Services::Social::AppleSignIn::Testing
