/*
 * Pins down what the ad event argument constructors put in their fields, chiefly which overload a
 * set of arguments selects and when a failure message is composed. A parameterized test runs the
 * failure types through one table and compares their shared base fields. The plain tests cover
 * fields that the table cannot see, such as slot, surface and credit, and failures whose message
 * must stay none.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "Source/Framework/Services/Advertising/AdEventArgs/BannerAdEventArgs.h"
#include "Source/Framework/Services/Advertising/AdEventArgs/CustomContentEventArgs.h"
#include "Source/Framework/Services/Advertising/AdEventArgs/InterstitialAdEventArgs.h"
#include "Source/Framework/Services/Advertising/AdEventArgs/PrestitialAdEventArgs.h"
#include "Source/Framework/Services/Advertising/AdEventArgs/RewardedAdEventArgs.h"
#include "Source/Framework/Services/Advertising/AdEventArgs/ServiceEventArgs.h"

namespace TovelGames::Framework::Services::Advertising::AdEventArgs {
namespace {

// One row of the table: how to build the arguments and the base fields they must then have.
struct FailureCase {
  const char* name;
  // Returns the base by value, so a derived object is sliced down to it. That lets one signature
  // serve all the failure types, but leaves their own fields out of reach of this test.
  std::function<AdFailedEventArgsBase()> make;
  AdType adType;
  // None here does not mean the message lacks a stage part: several rows expect no stage together
  // with a text that says "at stage ''".
  std::optional<std::string> stage;
  std::optional<std::string> message;
};

// Needs no set-up of its own and exists to carry the row into the test body.
class FailureMessageTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FailureMessageTest, ComposesTheDefaultMessageOnlyWhenNoneIsGiven) {
  const FailureCase& expected = GetParam();
  const AdFailedEventArgsBase args = expected.make();
  EXPECT_EQ(args.AdType, expected.adType);
  EXPECT_EQ(args.Stage, expected.stage);
  EXPECT_EQ(args.ErrorMessage, expected.message);
}

// The rows keep three outcomes apart. Forms without a stage leave it out of the text, forms that
// pass none on print it as '', and a given message such as "no fill" is kept as it is. The last
// row passes four string literals. C++ converts a literal to bool in preference to std::string, so
// a credit overload could take the third one, and the expected "stage" would expose that. The
// final lambda names each test after its row, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    AllForms, FailureMessageTest,
    ::testing::Values(
        FailureCase{"BannerDisplayWithoutStage", [] { return BannerAdFailedToDisplayEventArgs(); }, AdType::BannerAd,
                    std::nullopt, "BannerAd failed to display due to an unknown reason. Please check the logs."},
        FailureCase{"BannerMemoryWithStage", [] { return BannerAdFailedMemoryThresholdEventArgs("s1"); },
                    AdType::BannerAd, "s1",
                    "BannerAd failed to display due to low memory at stage 's1'. Please check the logs."},
        FailureCase{"InterstitialMemoryFromSurfaceOnly",
                    [] { return InterstitialAdFailedMemoryThresholdEventArgs("surface"); }, AdType::InterstitialAd,
                    std::nullopt, "InterstitialAd failed to display due to low memory. Please check the logs."},
        FailureCase{"InterstitialLoadWithNullStage",
                    [] { return InterstitialAdFailedToLoadEventArgs("surface", std::nullopt); },
                    AdType::InterstitialAd, std::nullopt,
                    "InterstitialAd failed to load due to an unknown reason at stage ''. Please check the logs."},
        FailureCase{"PrestitialLoadWithStageAndNullMessage",
                    [] { return PrestitialAdFailedToLoadEventArgs("init", std::nullopt); }, AdType::PrestitialAd,
                    "init", "PrestitialAd failed to load due to an unknown reason at stage 'init'. Please check the logs."},
        FailureCase{"PrestitialLoadKeepsItsMessage",
                    [] { return PrestitialAdFailedToLoadEventArgs("init", "no fill"); }, AdType::PrestitialAd, "init",
                    "no fill"},
        FailureCase{"RewardedDisplayFromCreditFormHasEmptyStage",
                    [] { return RewardedAdFailedToDisplayEventArgs("surface", "slot", true, "imp"); },
                    AdType::RewardedAd, std::nullopt,
                    "RewardedAd failed to display due to an unknown reason at stage ''. Please check the logs."},
        FailureCase{"RewardedLoadFromSlotAlone", [] { return RewardedAdFailedToLoadEventArgs("slot"); },
                    AdType::RewardedAd, std::nullopt,
                    "RewardedAd failed to load due to an unknown reason at stage ''. Please check the logs."},
        FailureCase{"RewardedMemoryFourTextsIsTheStageForm",
                    [] { return RewardedAdFailedMemoryThresholdEventArgs("surface", "slot", "stage", "low"); },
                    AdType::RewardedAd, "stage", "low"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// Neighbouring arguments are all texts, so swapped ones would still compile. Giving each a
// different value makes a swap fail here.
TEST(RewardedAdEventArgsTest, TheCreditFormsLeaveTheStageNone) {
  const RewardedAdEventArgs dismissed("surface", "slot", true, "impression");
  EXPECT_EQ(dismissed.AdType, AdType::RewardedAd);
  EXPECT_TRUE(dismissed.DidReceiveCredit);
  EXPECT_EQ(dismissed.Stage, std::nullopt);
  EXPECT_EQ(dismissed.SlotName, "slot");
  EXPECT_EQ(dismissed.SurfaceName, "surface");
  EXPECT_EQ(dismissed.ImpressionId, "impression");

  // With three texts the stage comes second and the slot last, and the credit flag keeps its false
  // default.
  const RewardedAdEventArgs staged("surface", "stage", "slot");
  EXPECT_EQ(staged.Stage, "stage");
  EXPECT_EQ(staged.SlotName, "slot");
  EXPECT_FALSE(staged.DidReceiveCredit);
}

// The first text is the slot in this form, so a constructor that took it for the surface would
// fail on both of the first two checks.
TEST(RewardedAdEventArgsTest, FailedToLoadNeverCarriesASurface) {
  const RewardedAdFailedToLoadEventArgs args("slot", true, "impression", "why");
  EXPECT_EQ(args.SurfaceName, std::nullopt);
  EXPECT_EQ(args.SlotName, "slot");
  EXPECT_TRUE(args.DidReceiveCredit);
  EXPECT_EQ(args.ErrorMessage, "why");
}

// Contrasts with the table above: for these types a message of none stays none and no default text
// is composed.
TEST(AdEventArgsTest, MessagesOfCreditAndCustomContentFailuresStayAsGiven) {
  EXPECT_EQ(RewardedAdCreditFailureEventArgs("slot", "surface", "42", std::nullopt).ErrorMessage, std::nullopt);
  EXPECT_EQ(CustomContentFailedToLoadEventArgs(std::nullopt, "slot").ErrorMessage, std::nullopt);
  // The message comes first here, followed by slot, line item and URL.
  const CustomContentFailedHandleClickEventArgs click("bad url", "slot", "line", "http://x");
  EXPECT_EQ(click.ErrorMessage, "bad url");
  EXPECT_EQ(click.LineItemId, "line");
  EXPECT_EQ(click.UrlString, "http://x");
}

// The three-text order is surface, slot, stage, whereas the rewarded form takes the stage before
// the slot. Code moved from one type to the other would compile and mix up the two.
TEST(AdEventArgsTest, InterstitialFormsPlaceSlotAndStage) {
  const InterstitialAdEventArgs args("surface", "slot", "stage");
  EXPECT_EQ(args.AdType, AdType::InterstitialAd);
  EXPECT_EQ(args.SurfaceName, "surface");
  EXPECT_EQ(args.SlotName, "slot");
  EXPECT_EQ(args.Stage, "stage");
  EXPECT_FALSE(SdkInitializedEventArgs(false).Success);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Advertising::AdEventArgs
