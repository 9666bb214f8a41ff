#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base/Base64.h"
#include "Sdk/Ads/Engine/ClientParameters.h"
#include "Sdk/Ads/Engine/DeviceInfo.h"
#include "Sdk/Ads/Engine/tests/EngineRequestTestSupport.h"
#include "Sdk/Ads/StavoQade/CreativeAdapterBase.h"
#include "Sdk/Ads/StavoQade/tests/AdContentOf.h"

namespace Qalvi::QADE {
namespace {

using Class = AdContent::ContentClassType;

// The shared part alone: an adapter whose only own behaviour is a load that does nothing.
class BareAdapter final : public CreativeAdapterBase {
 public:
  using CreativeAdapterBase::CreativeAdapterBase;
  void LoadAd() override {}
};

using testing::ContentOf;

std::shared_ptr<LineItem> WithContents(std::vector<AdContent> contents) {
  auto lineItem = std::make_shared<LineItem>();
  lineItem->AdContents = std::move(contents);
  return lineItem;
}

TEST(CreativeAdapterBaseTest, ShowsTheGivenContentElseTheFirstPlainOrThirdPartyOneElseNone) {
  struct Case {
    const char* name;
    std::vector<AdContent> contents;
    std::optional<AdContent> given;
    std::optional<std::int64_t> shown;
  };
  const std::vector<Case> cases = {
      {"first plain content",
       {ContentOf(1, Class::BrandedAsset), ContentOf(2, Class::Content), ContentOf(3, Class::ThirdParty)}, {}, 2},
      {"first third-party content",
       {ContentOf(1, Class::DapAsset), ContentOf(3, Class::ThirdParty), ContentOf(2, Class::Content)}, {}, 3},
      {"only branded and placement assets",
       {ContentOf(1, Class::BrandedAsset), ContentOf(2, Class::DapAsset), ContentOf(4, Class::Unsupported)}, {}, {}},
      {"the given content wins", {ContentOf(2, Class::Content)}, ContentOf(9, Class::BrandedAsset), 9},
  };
  for (const Case& test : cases) {
    const BareAdapter adapter(WithContents(test.contents), {}, nullptr, test.given);
    const auto& content = adapter.GetAdContent();
    EXPECT_EQ(content ? std::optional(content->Id) : std::nullopt, test.shown) << test.name;
    EXPECT_EQ(adapter.ValidateAd().ErrorMessage,
              test.shown ? std::nullopt : std::optional<std::string>("ad response had no content"))
        << test.name;
  }
  EXPECT_EQ(BareAdapter(WithContents({ContentOf(1, Class::Content, "vic-1")}), {}, nullptr).GetVic(), "vic-1");
  EXPECT_EQ(BareAdapter(WithContents({}), {}, nullptr).GetVic(), std::nullopt);
}

TEST(CreativeAdapterBaseTest, RevenueIsTheCpmPerImpressionAndAlwaysPresent) {
  const auto revenueAt = [](double cpm) {
    auto lineItem = std::make_shared<LineItem>();
    lineItem->CPM = cpm;
    return BareAdapter(lineItem, {}, nullptr).GetRevenue();
  };
  EXPECT_EQ(revenueAt(1500), 1.5);
  EXPECT_EQ(revenueAt(0), 0.0);
  EXPECT_EQ(BareAdapter().GetRevenue(), 0.0);
  auto lineItem = std::make_shared<LineItem>();
  lineItem->CPM = 250;
  EXPECT_EQ(BareAdapter(lineItem, {}, nullptr).GetPublisherRevenue(), 0.25);
}

TEST(CreativeAdapterBaseTest, TheAdUnitFormatFollowsTheSlotType) {
  using Slot = LineItem::AdSlotType;
  const std::vector<std::pair<Slot, std::optional<std::string>>> cases = {
      {Slot::Banner, "Banner"},      {Slot::Interstitial, "Interstitial"}, {Slot::Rewarded, "Rewarded Video"},
      {Slot::Prestitial, {}},        {Slot::None, {}},                     {Slot::DynamicAdPlacement, {}},
  };
  for (const auto& [slotType, format] : cases) {
    auto lineItem = std::make_shared<LineItem>();
    lineItem->Type = slotType;
    EXPECT_EQ(BareAdapter(lineItem, {}, nullptr).GetAdUnitFormat(), format) << static_cast<int>(slotType);
  }
  EXPECT_EQ(BareAdapter().GetAdUnitFormat(), std::nullopt);
}

// With the stand-in facade (the player's auth info) and the engine the device facts are read from.
class CreativeAdapterFactsTest : public testing::EngineRequestTest {
 protected:
  static std::string Decoded(const std::optional<std::string>& base64) {
    const auto bytes = sys::FromBase64(base64.value_or(""));
    return {bytes.begin(), bytes.end()};
  }
};

TEST_F(CreativeAdapterFactsTest, TheImpressionReportReadsTheLineItemsIdsAndTheDevicesCountry) {
  auto& device = DeviceInfo::Instance();
  const auto country = device.CountryCode;
  device.CountryCode = "DE";
  auto lineItem = std::make_shared<LineItem>();
  lineItem->LineItemId = 42;
  lineItem->AdSlotName = "level_end";
  lineItem->CreativeId = 7;
  lineItem->ImpressionId = "imp-1";
  const BareAdapter adapter(lineItem, {}, nullptr);

  EXPECT_EQ(adapter.GetAdGroupId(), "42");
  EXPECT_EQ(adapter.GetAdGroupName(), "level_end");
  EXPECT_EQ(adapter.GetPrecision(), "publisher_defined");
  EXPECT_EQ(adapter.GetCountry(), "DE");
  EXPECT_EQ(adapter.GetCreativeId(), "7");
  EXPECT_EQ(adapter.GetImpressionId(), "imp-1");
  lineItem->CreativeId = 0;
  EXPECT_EQ(adapter.GetCreativeId(), std::nullopt);
  EXPECT_FALSE(adapter.IsDirect());
  EXPECT_EQ(adapter.NetworkName(), std::nullopt);
  device.CountryCode = country;
}

TEST_F(CreativeAdapterFactsTest, CustomDataIsTheBase64OfTheClientPlayerAndLineItemFactsInOrder) {
  ClientParameters::Instance().AppId = "1234";
  ClientParameters::Instance().ClientId = 13;
  facade_->context->UserContext()->UserAuthInfo("sn-7", "qid-7", "token");
  auto lineItem = std::make_shared<LineItem>();
  lineItem->AdSlotName = "rewarded_end";
  lineItem->LineItemId = 42;
  lineItem->CreativeId = 7;
  lineItem->ImpressionId = "imp-1";
  lineItem->AdContents = {ContentOf(1, Class::ThirdParty, "unit-9")};

  const auto data = BareAdapter(lineItem, {}, nullptr).CreateCustomData("level_end");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->find('\n'), std::string::npos);
  EXPECT_EQ(Decoded(data),
            R"({"appId":"1234","clientId":13,"snid":"sn-7","qid":"qid-7","adSlotName":"rewarded_end","lineItemId":42,)"
            R"("creativeId":7,"impressionId":"imp-1","surfaceName":"level_end","adUnitId":"unit-9"})");
  EXPECT_EQ(Decoded(BareAdapter().CreateCustomData(std::nullopt)),
            R"({"appId":"1234","clientId":13,"snid":"sn-7","qid":"qid-7","adSlotName":"","lineItemId":0,)"
            R"("creativeId":0,"impressionId":"","surfaceName":"","adUnitId":""})");
}

}  // namespace
}  // namespace Qalvi::QADE
