/*
 * Exercises what the consent reporter sends to its report service and what it leaves in storage.
 * The reporter is reached through the manager, and a journaling service turns each report into one
 * line of text that can be compared whole. The wall clock is fixed, so the stored time can be
 * compared exactly. The player id and the SDK version are static state, which the fixture sets
 * back after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Sdk/Ads/Engine/AdsRunnerBase.h"
#include "Sdk/Ads/Engine/QadeContext.h"
#include "Sdk/Ads/Engine/StavoQadeConsentManagementReporter.h"
#include "Sdk/Ads/Engine/tests/ConsentTestSupport.h"

namespace Qalvi::QADE::testing {
namespace {

class ConsentManagementReporterTests : public ConsentTest {
 protected:
  ConsentManagementReporterTests() {
    Manager()->SetImplementation(InitializationConfiguration::Implementation::StavoQade);
    Manager()->Reporter()->SetReportService(std::make_shared<JournalReportService>(journal_));
    AdsRunnerBase::CmpParameters.PlayerId = "player-1";
    Host().SetWallClock(sys::DateTime::FromUnixMilliseconds(1'700'000'000'000));
  }
  // Both values are static and would otherwise carry over into whichever test runs next.
  ~ConsentManagementReporterTests() override {
    AdsRunnerBase::CmpParameters.PlayerId.reset();
    ConsentManagementReporter::SetUsercentricsSdkVersion(std::nullopt);
  }

  // Takes the manager through a successful initialisation and then empties the journal, so that a
  // test compares only the reports made afterwards. It returns void because the ASSERT macros can
  // only be used in void functions.
  void InitializeTheSdk(bool shouldCollectConsent) {
    Sdk().AnswerInitializationWith({shouldCollectConsent, Consents(true, true)});
    bool done = false;
    Manager()->Initialize(UsercentricsConfiguration(), [&](bool) { done = true; }, nullptr);
    ASSERT_TRUE(Host().RunUntil([&] { return done; }, 10));
    journal_.clear();
  }

  ConsentManagementStorage storage_;
};

TEST_F(ConsentManagementReporterTests, AnAnswerIsReportedWithItsSessionInteractionAndTcStringAndStoredForThePlayer) {
  Sdk().SetTCString("TC-1");
  Manager()->Reporter()->ReportConsentStatus("controller-7", stavo::UsercentricsUserInteraction::AcceptAll);

  EXPECT_EQ(journal_, Journal{R"(report cmp_ad_consent {"controllerId":"controller-7","userInteraction":"AcceptAll","tcString":"TC-1"})"});
  EXPECT_EQ(storage_.PlayerId(), "player-1");
  EXPECT_EQ(storage_.LastUpdated(), sys::DateTime::FromUnixMilliseconds(1'700'000'000'000));
}

TEST_F(ConsentManagementReporterTests, ADismissalWithoutInteractionSendsNothingAndLeavesTheStorage) {
  // A dismissal without a choice ends before the TC string is even requested from the SDK.
  Manager()->Reporter()->ReportConsentStatus("controller-7", stavo::UsercentricsUserInteraction::NoInteraction);

  EXPECT_TRUE(journal_.empty());
  EXPECT_EQ(Sdk().TCFDataRequests(), 0);
  EXPECT_EQ(storage_.PlayerId(), std::nullopt);
}

TEST_F(ConsentManagementReporterTests, TheInitialisationTimeIsReportedAsItsMillisecondsPartOnceTheManagerInitialisedTheSdk) {
  // The version given to the context is the one that appears in the report as
  // usercentricsSdkVersion.
  QadeContext context(nullptr, "2.17.1", false);
  ConsentManagementReporter::StartInitializationTimer();
  // The report carries the milliseconds part, not the total: 1.25 s gives 250, not 1250. The whole
  // five seconds added further down leave that part as it is.
  Host().AdvanceRealTime(1.25);
  ConsentManagementReporter::StopInitializationTimerAndReport();
  EXPECT_TRUE(journal_.empty()) << "not initialised by the manager";

  InitializeTheSdk(true);
  Host().AdvanceRealTime(5);
  ConsentManagementReporter::StopInitializationTimerAndReport();
  // A second stop is not swallowed: it sends the same report again.
  ConsentManagementReporter::StopInitializationTimerAndReport();

  const std::string expected =
      R"(report cmp_ad_consent_init {"usercentricsSdkVersion":"2.17.1","shouldCollectConsent":true,"usercentricsInitializationTime":250})";
  EXPECT_EQ(journal_, (Journal{expected, expected}));
}

}  // namespace
}  // namespace Qalvi::QADE::testing
