/*
 * Checks how an options object hands its flags to a mirror, a second options object that it builds
 * when the implementation is switched to native. The fixture installs recording mirrors that log
 * the calls made on them, and reading that log also empties it, so each expectation covers the
 * calls since the previous read. The last two tests run without the fixture: one switches to
 * native with no mirror to be had, the other checks the text form.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Sdk/Ads/Engine/AdClientConfigOptions.h"
#include "Sdk/Ads/Engine/tests/RecordingMirrors.h"

namespace Qalvi::QADE {
namespace {

using Implementation = InitializationConfiguration::Implementation;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AdClientConfigOptionsTests : public ::testing::Test {
 protected:
  // Declared before the options so that it is in place when they are built and still there when
  // they are destroyed; members go in reverse order.
  Testing::ScopedRecordingMirrors mirrors;
  AdClientConfigOptions options;
};

TEST_F(AdClientConfigOptionsTests, OptionsWrittenBeforeTheSwitchReachTheNewMirrorAndLaterOnesAreForwarded) {
  options.SetDevelopmentModeEnabled(true);
  options.SetContinueLoadingI12Enabled(true);
  options.SetNetworksTestModeEnabled(true);
  EXPECT_FALSE(options.IsNative());
  EXPECT_EQ(options.RawImplementation(), nullptr);
  EXPECT_THAT(mirrors.Take(), IsEmpty());

  options.SetImplementation(Implementation::Native);
  EXPECT_TRUE(options.IsNative());
  EXPECT_THAT(mirrors.Take(),
              ElementsAre("new options", "setDevelopmentModeEnabled(true)", "setStandInAdLoadEnabled(false)",
                          "setContinueLoadingEnabled(true)", "setNetworksTestModeEnabled(true)"));

  options.SetStandInAdLoadEnabled(true);
  options.SetAutomatedInAppPurchaseTrackingEnabled(true);
  // Purchase tracking is kept in the object alone: the second setter leaves no call in the log.
  EXPECT_THAT(mirrors.Take(), ElementsAre("setStandInAdLoadEnabled(true)"));
  // Reads answer the object's own values, not the mirror's.
  EXPECT_TRUE(options.StandInAdLoadEnabled());
  EXPECT_TRUE(options.AutomatedInAppPurchaseTrackingEnabled());
  // The recording mirror logs the call without keeping the value, so its own flag is still false;
  // this tells the two sources apart.
  EXPECT_FALSE(options.RawImplementation()->StandInAdLoadEnabled());
}

TEST_F(AdClientConfigOptionsTests, AnUnknownImplementationIsStoredOnlyAndTheOldMirrorHearsNoMore) {
  options.SetImplementation(Implementation::Native);
  AdClientConfigOptions* const mirror = options.RawImplementation();
  // Drops the calls made by the switch, so that the empty log expected below speaks for the later
  // write only.
  mirrors.Take();

  options.SetImplementation(static_cast<Implementation>(2));
  EXPECT_EQ(options.Implementation(), static_cast<Implementation>(2));
  EXPECT_EQ(options.RawImplementation(), mirror);
  // The old mirror stays reachable through RawImplementation, yet the options no longer count as
  // native and writes stop at the object.
  EXPECT_FALSE(options.IsNative());
  options.SetDevelopmentModeEnabled(true);
  EXPECT_THAT(mirrors.Take(), IsEmpty());
  EXPECT_TRUE(options.DevelopmentModeEnabled());
}

TEST_F(AdClientConfigOptionsTests, EachSwitchBuildsItsOwnMirrorAndTheEngineSideImplementationIsTheObjectItself) {
  options.SetImplementation(Implementation::StavoQade);
  EXPECT_EQ(options.RawImplementation(), &options);
  EXPECT_FALSE(options.IsNative());
  // Not forwarded, but kept: the next switch to native passes it on as true.
  options.SetNetworksTestModeEnabled(true);
  EXPECT_THAT(mirrors.Take(), IsEmpty());

  options.SetImplementation(Implementation::Native);
  AdClientConfigOptions* const first = options.RawImplementation();
  options.SetImplementation(Implementation::Native);
  // Switching to the value already set still builds a fresh mirror and copies the flags to it
  // again.
  EXPECT_NE(options.RawImplementation(), first);
  EXPECT_THAT(mirrors.Take(),
              ElementsAre("new options", "setDevelopmentModeEnabled(false)", "setStandInAdLoadEnabled(false)",
                          "setContinueLoadingEnabled(false)", "setNetworksTestModeEnabled(true)", "new options",
                          "setDevelopmentModeEnabled(false)", "setStandInAdLoadEnabled(false)",
                          "setContinueLoadingEnabled(false)", "setNetworksTestModeEnabled(true)"));
}

// A plain TEST on purpose, since the fixture would install mirrors.
TEST(AdClientConfigOptionsWithoutMirrors, ASwitchToNativeWithNoMirrorLeavesTheOptionsNotNative) {
  AdClientConfigOptions options;
  options.SetImplementation(Implementation::Native);
  EXPECT_EQ(options.RawImplementation(), nullptr);
  EXPECT_FALSE(options.IsNative());
  options.SetDevelopmentModeEnabled(true);
  EXPECT_TRUE(options.DevelopmentModeEnabled());
}

TEST(AdClientConfigOptionsText, TheTextFormWritesEveryFlag) {
  AdClientConfigOptions options;
  options.SetStandInAdLoadEnabled(true);
  options.SetNetworksTestModeEnabled(true);
  EXPECT_EQ(options.ToString(),
            "developmentModeEnabled = False standInAdLoadEnabled = True continueLoadingI12Enabled = False "
            "automatedInAppPurchaseTrackingEnabled = False networksTestModeEnabled = True");
}

}  // namespace
}  // namespace Qalvi::QADE
