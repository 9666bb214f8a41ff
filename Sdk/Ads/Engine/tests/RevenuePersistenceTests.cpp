// The last revenue of each ad kind, kept in the engine's real preferences for the debug menu.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Engine/Core/Console.h"
#include "Engine/Host/Valstash.h"
#include "Engine/Testing/EngineTest.h"
#include "Sdk/Ads/Engine/AdsRunnerBase.h"

namespace Qalvi::QADE {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// Either text may be left out, and the revenue defaults to 0.5 USD, so a test that needs an
// impression without revenue has to pass std::nullopt as the third argument.
AdImpressionData Impression(std::optional<std::string> slotType, std::optional<std::string> impressionId,
                            std::optional<AdRevenueDetails> revenue = AdRevenueDetails{0.5, "USD"}) {
  AdImpressionDetails details;
  details.slotType = std::move(slotType);
  details.impressionId = std::move(impressionId);
  return AdImpressionData{details, revenue};
}

class RevenuePersistenceTests : public stavo::testing::EngineTest {
 protected:
  // With nullopt as the default, a key that was never written reads differently from one that
  // holds an empty text.
  static std::optional<std::string> Stored(std::string_view key) {
    return stavo::Valstash::GetString(key, std::nullopt);
  }

  stavo::ConsoleCapture console_;
};

TEST_F(RevenuePersistenceTests, TheSlotTypeChoosesTheKeyAndTheValueHoldsTheRevenueTextUnderTheImpressionId) {
  struct Case {
    std::string slotType;
    std::string_view key;
  };
  // The value is JSON inside JSON: under "imp-1" sits a text, not a nested object, which is why
  // its quotes are escaped.
  const std::string stored = R"({"imp-1":"{\"revenue\":0.5,\"currencyType\":\"USD\"}"})";
  for (const auto& [slotType, key] :
       {Case{"BANNER", AdsRunnerBase::BannerRevenueKey}, Case{"banner", AdsRunnerBase::BannerRevenueKey},
        Case{"1", AdsRunnerBase::BannerRevenueKey}, Case{"2", AdsRunnerBase::FullScreenRevenueKey},
        Case{"interstitial", AdsRunnerBase::FullScreenRevenueKey}}) {
    SCOPED_TRACE(slotType);
    // The store outlives a round of the loop. Without this, the banner key written by the first
    // rounds would still be there when the "2" round expects it to be absent.
    stavo::Valstash::DeleteAll();
    const auto impression = Impression(slotType, "imp-1");

    AdsRunnerBase::PersistRevenueDetailsInValstash(&impression);

    EXPECT_EQ(Stored(key), stored);
    // One write must touch one key only, so the key that the case doesn't name has to stay absent.
    const auto other =
        key == AdsRunnerBase::BannerRevenueKey ? AdsRunnerBase::FullScreenRevenueKey : AdsRunnerBase::BannerRevenueKey;
    EXPECT_EQ(Stored(other), std::nullopt);
  }
}

TEST_F(RevenuePersistenceTests, AKeyKeepsOnlyTheLastImpressionOfItsKind) {
  const auto first = Impression("2", "first");
  // Slot types "2" and "3" share the full-screen key, so this impression competes with the first
  // one for the same place.
  const auto second = Impression("3", "second", AdRevenueDetails{1.25, std::nullopt});

  AdsRunnerBase::PersistRevenueDetailsInValstash(&first);
  AdsRunnerBase::PersistRevenueDetailsInValstash(&second);

  // The second write replaces the whole object instead of adding "second" beside "first". The
  // absent currency is written out as null.
  EXPECT_EQ(Stored(AdsRunnerBase::FullScreenRevenueKey), R"({"second":"{\"revenue\":1.25,\"currencyType\":null}"})");
}

TEST_F(RevenuePersistenceTests, AnIncompleteImpressionStoresNothingAndSaysWhatIsMissing) {
  struct Case {
    std::optional<AdImpressionData> impression;
    std::string line;
  };
  // Four different gaps share this one line, so the text alone doesn't tell which part was
  // missing.
  const std::string incomplete =
      "impressionsDetails or, impressionDetails.impressionId or, impressionDetails.slotType is null or of type \"0\"";
  for (const auto& [impression, line] : {
           Case{std::nullopt, "impression data is null"},
           Case{AdImpressionData{}, incomplete},
           Case{Impression("0", "imp-1"), incomplete},
           Case{Impression(std::nullopt, "imp-1"), incomplete},
           Case{Impression("banner", std::nullopt), incomplete},
           Case{Impression("banner", "imp-1", std::nullopt), "revenueDetails is null"},
       }) {
    SCOPED_TRACE(line);
    // Several rounds expect the same text, and a line left over from an earlier round would
    // satisfy the check below.
    console_.Clear();

    // The empty optional stands for a null pointer, which has its own message, unlike an
    // impression that is there but has no fields.
    AdsRunnerBase::PersistRevenueDetailsInValstash(impression ? &*impression : nullptr);

    EXPECT_FALSE(stavo::Valstash::HasKey(AdsRunnerBase::BannerRevenueKey));
    EXPECT_FALSE(stavo::Valstash::HasKey(AdsRunnerBase::FullScreenRevenueKey));
    EXPECT_THAT(console_.Texts(), Contains(HasSubstr("AdsRunnerBase PersistRevenueDetailsInValstash: " + line)));
  }
}

}  // namespace
}  // namespace Qalvi::QADE
