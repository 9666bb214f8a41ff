/*
 * Gives the consent tests a base fixture that resets the process-wide singletons before and after
 * each test, so that no test sees another's services, settings or SDK answers. The constructor
 * loads only the persistence service. A test loads the consent service itself, once the phase and
 * the settings it needs are in place.
 */
#pragma once
// What the consent-management tests share: the engine, a fresh service container, settings store and
// consent SDK, the sunset state settled at a phase, the preferences-backed persistence service, and
// the log lines of the classes under test.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Consent/UsercentricsPlatform.h"
#include "Engine/Testing/EngineTest.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Compliance/Testing/SunsetActivationTesting.h"
#include "Source/Framework/Services/ConsentManagement/Adapters/UsercentricsAdapter.h"
#include "Source/Framework/Services/ConsentManagement/CMPServiceConsts.h"
#include "Source/Framework/Services/ConsentManagement/CMPServiceInternal.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"

namespace TovelGames::Framework::Services::ConsentManagement::Testing {

using stavo::UsercentricsPlatform;
using stavo::UsercentricsServiceConsent;

class ConsentTest : public stavo::testing::EngineTest {
 protected:
  ConsentTest() {
    // The members are already built here and Clean does not touch them, so the persistence service
    // can be loaded straight after.
    Clean();
    Core::ServiceLocator::Instance().LoadServices(
        Core::ServiceBatch().Add<Persistence::IPersistencyService>(persistence_));
  }
  // This body runs before the members are destroyed, so the container is emptied while the phase
  // and the test's persistence object still exist.
  ~ConsentTest() override { Clean(); }

  static void Clean() {
    // The container goes first: the consent service keeps a plain pointer to its context, which
    // the next line destroys.
    Core::ServiceLocator::Instance().Destroy();
    Core::Context::Destroy();
    UsercentricsPlatform::Shared().Reset();
  }

  static UsercentricsPlatform& Sdk() { return UsercentricsPlatform::Shared(); }

  // Call it before the service is loaded, so that the validation at its start sees the value.
  static void PutSetting(std::string_view key, sys::Object value) {
    auto& context = Core::Context::GetInstance();
    context.CreateContext(CMPServiceConsts::Context::Name);
    context.PutData(CMPServiceConsts::Context::Name, key, std::move(value), true);
  }

  // Ids and names are fixed, so the results of two calls differ only in the two answers given.
  static std::vector<UsercentricsServiceConsent> FirebaseAndAppsflyer(bool firebase, bool appsflyer) {
    return {{"42vRvlulK96R-F", firebase, "Firebase Analytics", false}, {"Gx9iMF__f", appsflyer, "AppsFlyer", true}};
  }

  // Declared before the persistence service, so the phase is settled first and undone last. A test
  // may put a second one in its own scope for another phase.
  Compliance::Testing::SunsetActivationTesting sunset_{Compliance::SunsetState::None};
  std::shared_ptr<Persistence::PersistencyService> persistence_ = Persistence::Testing::NewPreferencesPersistence();
};

}  // namespace TovelGames::Framework::Services::ConsentManagement::Testing
