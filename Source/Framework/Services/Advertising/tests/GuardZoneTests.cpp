/*
 * Checks the guards that tell a caller how showing a full-screen ad ended. The tests create a
 * guard from an ad type of the service, show through it, and raise the dismissal or failure event
 * on the fake adapter as the platform would. The finalising callback writes its results into the
 * fixture or a local counter, which the tests compare with the calls the adapter saw.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "Source/Framework/Services/Advertising/GuardZone/GuardFailedToDisplayAds.h"
#include "Source/Framework/Services/Advertising/GuardZone/GuardInitialization.h"
#include "Source/Framework/Services/Advertising/tests/AdvertisingTestSupport.h"

namespace TovelGames::Framework::Services::Advertising::Testing {
namespace {

using ::testing::ElementsAre;

class GuardFailedToDisplayTest : public AdvertisingTest {
 protected:
  void SetUp() override {
    // The slots must be in the context before the service boots. ClearCalls then drops what the
    // start itself asked of the adapter, so the tests can match whole call lists.
    AdsContext::Builder::Create(Core::Context::GetInstance())
        .AppendAdSlot("R", AdType::RewardedAd)
        .AppendAdSlot("P", AdType::PrestitialAd);
    BootStarted();
    ClearCalls();
  }

  // Each outcome as "success/dismissal-slot/failure-slot", "-" for none.
  std::shared_ptr<GuardZone::IGuardFailedToDisplay> RewardedGuard() {
    return Service().RewardedAd()->CreateGuardFailedToDisplayZone(
        [this](bool success, const AdEventArgs::RewardedAdEventArgs* args,
               const AdEventArgs::RewardedAdFailedToDisplayEventArgs* failed) {
          // A dismissal for slot "first" gives "true/first/-", a failure for slot R gives
          // "false/-/R", and an ad that was never shown gives "false/-/-".
          outcomes.push_back(std::string(success ? "true" : "false") + "/" +
                             (args ? args->SlotName.value_or("") : "-") + "/" +
                             (failed ? failed->SlotName.value_or("") : "-"));
        });
  }
  void Dismiss(const std::string& slot) {
    Internal().OnRewardedAdDismissed().Raise(&Service(), AdEventArgs::RewardedAdEventArgs("S", slot, true, "imp"));
  }

  std::vector<std::string> outcomes;
};

TEST_F(GuardFailedToDisplayTest, AnUnavailableAdFailsAtOnceAndOnlyTheCacheableFormPrecaches) {
  RewardedGuard()->Show("S");
  EXPECT_THAT(Calls(), ElementsAre("IsRewardedAdAvailable(R)"));
  ClearCalls();
  // Both forms report the failure within the call, but this one also asks the adapter to load an
  // ad for the next attempt.
  RewardedGuard()->ShowIfAvailableOrPrecache("S");
  EXPECT_THAT(Calls(), ElementsAre("IsRewardedAdAvailable(R)", "PrecacheRewardedAd(R)"));
  EXPECT_THAT(outcomes, ElementsAre("false/-/-", "false/-/-"));
}

TEST_F(GuardFailedToDisplayTest, ADroppedGuardReportsTheFirstDismissalOnly) {
  Internal().available[AdType::RewardedAd] = true;
  // The guard is a temporary that is gone after this statement, so the outcome must reach the
  // callback without the caller holding on to it.
  RewardedGuard()->ShowIfAvailableOrPrecache("S");
  EXPECT_EQ(Calls().back(), "ShowRewardedAd(R,S)");
  EXPECT_TRUE(outcomes.empty());

  Dismiss("first");
  Dismiss("second");
  EXPECT_THAT(outcomes, ElementsAre("true/first/-"));
  // The first outcome removes the handlers of both events, not just the one that fired; otherwise
  // a later ad's failure would be reported to this callback too.
  EXPECT_EQ(Internal().OnRewardedAdDismissed().Count(), 0U);
  EXPECT_EQ(Internal().OnRewardedAdFailedToDisplay().Count(), 0U);
}

TEST_F(GuardFailedToDisplayTest, ADisplayFailureFinalisesWithTheFailureArguments) {
  Internal().available[AdType::RewardedAd] = true;
  RewardedGuard()->Show("S");
  Internal().OnRewardedAdFailedToDisplay().Raise(&Service(),
                                                 AdEventArgs::RewardedAdFailedToDisplayEventArgs("S", "R", false, "i"));
  Dismiss("later");
  EXPECT_THAT(outcomes, ElementsAre("false/-/R"));
}

TEST_F(GuardFailedToDisplayTest, APrestitialGuardShowsWithoutTheSurface) {
  Internal().available[AdType::PrestitialAd] = true;
  int finalised = 0;
  const auto guard = Service().PrestitialAd()->CreateGuardFailedToDisplayZone(
      [&](bool success, const AdEventArgs::PrestitialAdEventArgs*, const AdEventArgs::PrestitialAdFailedToDisplayEventArgs*) {
        // Success adds 1 and failure 100, so a final value of 1 means exactly one success and no
        // failure; two successes would give 2.
        finalised += success ? 1 : 100;
      });
  EXPECT_TRUE(guard->IsAvailable());
  guard->Show("ignored");
  Internal().OnPrestitialAdDismissed().Raise(&Service(), AdEventArgs::PrestitialAdEventArgs());
  EXPECT_EQ(Calls().back(), "ShowPrestitialAd(P)");
  EXPECT_EQ(finalised, 1);
}

TEST_F(GuardFailedToDisplayTest, AGuardNeedsItsFinalisingCallback) {
  EXPECT_THROW(Service().InterstitialAd()->CreateGuardFailedToDisplayZone(nullptr), sys::ArgumentNullException);
}

TEST(GuardInitializationTest, AMissingServiceIsNamed) {
  try {
    GuardZone::GuardInitialization::Create(nullptr, nullptr);
    FAIL() << "no failure";
  } catch (const sys::ArgumentNullException& exception) {
    // The callback is null as well, so this also fixes the order of the checks: the service comes
    // first.
    EXPECT_EQ(exception.Message(), "service");
  }
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Advertising::Testing
