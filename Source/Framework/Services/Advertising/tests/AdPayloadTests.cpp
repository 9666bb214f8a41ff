#include <gtest/gtest.h>

#include "Source/Framework/Services/Advertising/QADE/AdImpressionPayload.h"
#include "Source/Framework/Services/Advertising/QADE/AdRevenuePayload.h"

namespace TovelGames::Framework::Services::Advertising::QADE {
namespace {

TEST(AdPayloadTests, NoDetailsGiveNoPayload) {
  EXPECT_EQ(AdImpressionPayload::FromQADE(std::nullopt), nullptr);
  EXPECT_EQ(AdRevenuePayload::FromQADE(std::nullopt), nullptr);
}

TEST(AdPayloadTests, ImpressionCopiesEveryFieldAndPrintsANoneFieldAsNothing) {
  ::Qalvi::QADE::AdImpressionDetails details{"imp", "MOB_PLOVIX_I12", "I12",        "video", "li", "cr",
                                             "pr",  std::nullopt,     "2026-12-26", "grp"};

  const auto payload = AdImpressionPayload::FromQADE(details);

  ASSERT_NE(payload, nullptr);
  EXPECT_EQ(payload->Network, std::nullopt);
  EXPECT_EQ(payload->AdGroupId, "grp");
  EXPECT_EQ(payload->ToString(),
            "AdImpressionPayload(ImpressionId=imp, SlotName=MOB_PLOVIX_I12, SlotType=I12, CreativeType=video, "
            "LineItemId=li, CreativeId=cr, ProviderId=pr, Network=, AttemptDate=2026-12-26, AdGroupId=grp)");
}

TEST(AdPayloadTests, RevenuePrintsTheInvariantNumberAndTheCurrency) {
  const auto payload = AdRevenuePayload::FromQADE(::Qalvi::QADE::AdRevenueDetails{0.5, "USD"});

  ASSERT_NE(payload, nullptr);
  EXPECT_EQ(payload->ToString(), "AdRevenuePayload(Revenue=0.5, CurrencyType=USD)");
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Advertising::QADE
