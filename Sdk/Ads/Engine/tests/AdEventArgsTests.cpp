/*
 * Checks the small value types handed to ad listeners and their neighbours: event arguments, ad
 * validation and the branded HUD icon. The main concern is the difference between an absent text
 * and an empty one, which the constructors treat differently by kind and by overload.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Sdk/Ads/Engine/AdEventArgs.h"
#include "Sdk/Ads/Engine/AdValidation.h"
#include "Sdk/Ads/Engine/BrandedHudIcon.h"

namespace Qalvi::QADE {
namespace {

TEST(AdEventArgsTests, TheConstructorsKeepOrDropEmptyTextsAsEachKindPromises) {
  struct Case {
    const char* name;
    // Rewarded and placement rows are cut down to this base part, which is enough for the two
    // texts compared below.
    AdEventArgs args;
    AdText surfaceName;
    AdText stage;
  };
  // Rewarded arguments turn an empty surface into none. Placement arguments do so only in the form
  // that also takes a stage; alone or with a credit flag, the empty text stays.
  const std::vector<Case> cases = {
      {"surface and stage both empty", AdEventArgs(std::string(), std::string()), std::nullopt, std::nullopt},
      {"surface and stage given", AdEventArgs("home", "low"), "home", "low"},
      {"rewarded surface empty", RewardedAdEventArgs(AdText("")), std::nullopt, std::nullopt},
      {"rewarded surface and stage", RewardedAdEventArgs("shop", ""), "shop", std::nullopt},
      {"placement surface alone stays empty", DAPEventArgs(AdText("")), "", std::nullopt},
      {"placement surface with stage drops empty", DAPEventArgs(AdText(""), AdText("")), std::nullopt, std::nullopt},
      {"placement surface with credit stays empty", DAPEventArgs(AdText(""), true), "", std::nullopt},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    EXPECT_EQ(testCase.args.SurfaceName, testCase.surfaceName);
    EXPECT_EQ(testCase.args.Stage, testCase.stage);
  }
}

TEST(AdEventArgsTests, TheRewardedCreditFormDropsAnEmptySurfaceButKeepsCreditAndImpression) {
  const RewardedAdEventArgs args(AdText(""), true, AdText("imp-1"));

  EXPECT_EQ(args.SurfaceName, std::nullopt);
  EXPECT_EQ(args.Stage, std::nullopt);
  EXPECT_TRUE(args.DidReceiveCredit);
  EXPECT_EQ(args.ImpressionId, "imp-1");
}

TEST(AdEventArgsTests, TheLoadedFormsCarryTheDetailsAndNothingElse) {
  LoadedAdDetails details;
  // Makes the details differ from default ones, so an argument object that failed to carry them
  // would not compare equal.
  details.Revenue = 0.5;

  const RewardedAdEventArgs rewarded(AdText("imp"), details);
  EXPECT_EQ(rewarded.LoadedAdDetails, details);
  EXPECT_EQ(rewarded.ImpressionId, "imp");
  EXPECT_EQ(rewarded.SurfaceName, std::nullopt);
  EXPECT_FALSE(rewarded.DidReceiveCredit);

  const DAPEventArgs placement(AdText(""), details);
  // As in the other placement forms without a stage, the empty surface is kept.
  EXPECT_EQ(placement.SurfaceName, "");
  EXPECT_EQ(placement.LoadedAdDetails, details);
}

TEST(AdEventArgsTests, AValidationIsValidExactlyWithoutAnErrorText) {
  EXPECT_TRUE(AdValidation{}.IsValid());
  // Presence counts, not content: an empty error text still makes the ad invalid.
  EXPECT_FALSE(AdValidation{""}.IsValid());
  EXPECT_FALSE(AdValidation{"no creative"}.IsValid());
}

TEST(AdEventArgsTests, ABrandedHudIconReadsItsMembersAndKeepsDefaultsForTheMissingOnes) {
  EXPECT_EQ(BrandedHudIcon::CreateFromJson(std::nullopt), std::nullopt);
  // Cut-off JSON gives no icon at all, not one filled with defaults.
  EXPECT_EQ(BrandedHudIcon::CreateFromJson("{\"url\":"), std::nullopt);

  // The missing title stays none and the unknown "extra" is ignored. Both sizes are exact as
  // floats, so plain equality works, and height may be written as a whole number.
  const auto icon = BrandedHudIcon::CreateFromJson(R"({"url":"https://cdn/x.png","height":32,"width":12.5,"extra":1})");
  ASSERT_TRUE(icon.has_value());
  EXPECT_EQ(icon->url, "https://cdn/x.png");
  EXPECT_EQ(icon->title, std::nullopt);
  EXPECT_EQ(icon->height, 32.0F);
  EXPECT_EQ(icon->width, 12.5F);
}

}  // namespace
}  // namespace Qalvi::QADE
