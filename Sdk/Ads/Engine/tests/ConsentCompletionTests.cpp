// The runner base's callback of a consent-management run: the mediator's report reaches the facade once
// per report, after consent; then the player id's completion and the consent change.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Sdk/Ads/Engine/AdsRunnerBase.h"
#include "Sdk/Ads/Engine/ConsentManager.h"
#include "Sdk/Ads/Engine/UserContext.h"

namespace Qalvi::QADE {
namespace {

class ConsentCompletionTests : public ::testing::Test {
 protected:
  ConsentCompletionTests() {
    ConsentManager::ResetForNewRun();
    // The event is static and its handler refers to this fixture, so the id is kept and the
    // destructor unsubscribes with it; a raise in a later test would otherwise reach a destroyed
    // object.
    finished_ = AdsRunnerBase::MediatorSdkInitializationFinished.Subscribe(
        [this](QADEConstants::SDK sdk, const std::string& log, bool initialized) {
          // Joins the three values into one text such as "helium:ok:true", so one comparison
          // covers the count, the order and the content of the releases.
          released.push_back(std::string(NameOf(sdk)) + ":" + log + ":" + (initialized ? "true" : "false"));
        });
    changed_ = AdsRunnerBase::ConsentChanged.Subscribe([this](const ConsentManagementStatus&) { ++consentChanges; });
    user->SetPlayerIdCompleted().Subscribe(
        [this](UserContext&, bool cmpEnabled) { completions.push_back(cmpEnabled); });
  }
  ~ConsentCompletionTests() override {
    AdsRunnerBase::MediatorSdkInitializationFinished.Unsubscribe(finished_);
    AdsRunnerBase::ConsentChanged.Unsubscribe(changed_);
    // A report left waiting here would be released by the next test, so the static context is
    // emptied.
    AdsRunnerBase::mediatorSdkInitializedFinishedContext = {};
    ConsentManager::ResetForNewRun();
  }

  // A runner receives the mediator's report.
  static void Report(std::optional<bool> initialized) {
    // Replaces the whole waiting context. An empty optional stands for a report without a result.
    AdsRunnerBase::mediatorSdkInitializedFinishedContext = {QADEConstants::SDK::helium, "ok", initialized, true, false};
  }

  std::shared_ptr<UserContext> user = std::make_shared<UserContext>();
  std::vector<std::string> released;
  int consentChanges = 0;
  std::vector<bool> completions;

 private:
  sys::SubscriptionId finished_ = 0;
  sys::SubscriptionId changed_ = 0;
};

TEST_F(ConsentCompletionTests, OneReportIsReleasedOnceAndTheNextRunOnlyCompletesThePlayerId) {
  Report(std::nullopt);
  const auto complete = AdsRunnerBase::GetConsentManagementActionCompleteCallback(user);

  // The first call releases the report and uses it up; the second finds none waiting. Both still
  // complete the player id and raise the consent change, hence two of each below but only one
  // release.
  complete();
  complete();

  EXPECT_EQ(released, std::vector<std::string>{"helium:ok:true"}) << "an absent result counts as initialised";
  EXPECT_EQ(completions, (std::vector<bool>{false, false}));
  EXPECT_EQ(consentChanges, 2);

  Report(false);
  // The callback made before this report still releases it, so the waiting context is read when
  // the callback runs and not when it is created.
  complete();
  EXPECT_EQ(released, (std::vector<std::string>{"helium:ok:true", "helium:ok:false"})) << "a new report re-arms";
}

TEST_F(ConsentCompletionTests, WithoutAUserContextTheReleaseIsFollowedByTheConsentAtInitialisationUnlessPassive) {
  for (const bool passive : {false, true}) {
    SCOPED_TRACE(passive);
    // Both rounds share one fixture, so the records of the first must not count in the second.
    released.clear();
    consentChanges = 0;
    ConsentManager::Instance()->SetEnablePassiveMode(passive);
    Report(true);

    AdsRunnerBase::GetConsentManagementActionCompleteCallback(nullptr)();

    EXPECT_EQ(released, std::vector<std::string>{"helium:ok:true"});
    // Passive mode holds back only the consent change; the release has happened in both rounds.
    EXPECT_EQ(consentChanges, passive ? 0 : 1);
  }
}

TEST_F(ConsentCompletionTests, PassiveModeStopsAfterTheReleaseEvenWithAUserContext) {
  ConsentManager::Instance()->SetEnablePassiveMode(true);
  Report(true);

  AdsRunnerBase::GetConsentManagementActionCompleteCallback(user)();

  // The release comes before the passive check, so it is the one effect left; neither the player
  // id's completion nor the consent change follows.
  EXPECT_EQ(released.size(), 1U);
  EXPECT_TRUE(completions.empty());
  EXPECT_EQ(consentChanges, 0);
}

TEST_F(ConsentCompletionTests, ARunWithNoReportWaitingAndNoUserContextDoesNothing) {
  // Nothing has been reported in this test, and the fixture clears the context after each one. The
  // consent change without a user context depends on a release, so here it stays away even though
  // passive mode has not been switched on.
  AdsRunnerBase::GetConsentManagementActionCompleteCallback(nullptr)();

  EXPECT_TRUE(released.empty());
  EXPECT_EQ(consentChanges, 0);
}

}  // namespace
}  // namespace Qalvi::QADE
