/*
 * Checks the process-wide sunset state as seen through SunsetActivation's static calls. Tests that
 * need a known state install their own holder with a SunsetActivationTesting scope, whose
 * destructor puts the former holder back. The computation itself is driven by loading a
 * persistence service into the locator the scope was given.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Base/DateTime.h"
#include "Base/Object.h"
#include "Engine/Host/LoadHooks.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Compliance/Sunset/SunsetActivation.h"
#include "Source/Framework/Services/Compliance/Testing/SunsetActivationTesting.h"
#include "Source/Framework/Services/Compliance/Sunset/tests/SunsetTestSupport.h"

namespace TovelGames::Framework::Services::Compliance {
namespace {

using ::testing::ElementsAre;
using Testing::kPhase2Start;
using Testing::SunsetActivationTesting;
using Testing::SunsetEnvironment;

// Looks the hook up by kind and exact name without running it, so renaming the hook breaks this
// test.
TEST(SunsetActivationLoadHook, IsRegisteredToRunRightAfterTheCodeIsLoaded) {
  const std::vector<stavo::LoadHook> hooks = stavo::RegisteredLoadHooks();
  EXPECT_TRUE(std::any_of(hooks.begin(), hooks.end(), [](const stavo::LoadHook& hook) {
    return hook.kind == stavo::LoadHookKind::AfterAssembliesLoaded && hook.name == "SunsetActivation.EnsureInitialized";
  }));
}

TEST(SunsetActivation, ReadsTheStateItsHolderComputesFromTheContainersPersistenceService) {
  SunsetEnvironment environment;
  // The environment's clock starts at kPhase2Start, so a start date one second later is still
  // ahead and gives Phase1.
  SunsetEnvironment::ConfigurePhase2StartDate(sys::Object(kPhase2Start + sys::TimeSpan::FromSeconds(1)));
  Core::ServiceLocator locator;
  const SunsetActivationTesting scope(locator);
  std::vector<SunsetState> seen;

  // False means the callback was kept for later; it runs inside LoadTier1 below, when the state
  // can already be read.
  EXPECT_FALSE(SunsetActivation::WhenInitialized([&] { seen.push_back(SunsetActivation::State()); }));
  EXPECT_FALSE(SunsetActivation::IsInitialized());
  SunsetEnvironment::LoadTier1(locator);

  EXPECT_THAT(seen, ElementsAre(SunsetState::Phase1));
  EXPECT_TRUE(SunsetActivation::IsInitialized());
  EXPECT_TRUE(SunsetActivation::IsPhase1());
  EXPECT_FALSE(SunsetActivation::IsPhase2());
  EXPECT_TRUE(SunsetActivation::WhenInitialized(nullptr));
}

TEST(SunsetActivationTestingScope, SettlesAPhaseAndRestoresThePreviousStateInReverseOrder) {
  // Read rather than assumed to be None, since the process-wide holder may already be settled when
  // this test runs.
  const SunsetState before = SunsetActivation::State();
  const bool wasInitialized = SunsetActivation::IsInitialized();
  {
    const SunsetActivationTesting phase2(SunsetState::Phase2);
    EXPECT_TRUE(SunsetActivation::IsInitialized());
    EXPECT_TRUE(SunsetActivation::IsPhase2());
    {
      const SunsetActivationTesting phase1(SunsetState::Phase1);
      EXPECT_TRUE(SunsetActivation::IsPhase1());
      EXPECT_FALSE(SunsetActivation::IsPhase2());
    }
    EXPECT_TRUE(SunsetActivation::IsPhase2());
  }
  EXPECT_EQ(SunsetActivation::State(), before);
  EXPECT_EQ(SunsetActivation::IsInitialized(), wasInitialized);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance
