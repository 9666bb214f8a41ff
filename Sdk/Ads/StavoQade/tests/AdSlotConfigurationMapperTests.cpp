/*
 * Feeds JSON answers to AdEntityMapper and compares the slot table, line items, creatives and
 * credits that come out. Map wraps the text in a response with a fixed request id; a test then
 * finds a slot by name and walks from its Ads to their contents. Bad input is mostly dropped or
 * given a default and noted on the console, so the tests check both the mapped values and how
 * often a certain line was logged. The last test maps a completed activity to its reward without
 * the fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Core/Console.h"
#include "Sdk/Ads/Engine/AdJson.h"
#include "Sdk/Ads/StavoQade/AdSlotConfigurationMapper.h"
#include "Sdk/Ads/StavoQade/StavoQadeCredit.h"

namespace Qalvi::QADE {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::Pair;

// The console is captured for the whole life of a test, so the counts from Lines add up over all
// answers mapped in it.
class AdSlotConfigurationMapperTest : public ::testing::Test {
 protected:
  // All answers get the request id "req-9", which the tests expect to find again on slots and line
  // items.
  static std::shared_ptr<AdSlotTable> Map(std::string_view answer) {
    return AdEntityMapper::From<AdSlotTable>(SelectAdsResponse{std::string("req-9"), AdJson::ReadObject(answer)});
  }
  // Keeps the table's own order, so a test can check the order of slots as well as their names.
  static std::vector<std::string> Names(const AdSlotTable& table) {
    std::vector<std::string> names;
    for (const auto& [name, slot] : table) names.push_back(name);
    return names;
  }
  // The only line item of the only slot of an answer with that slot object.
  static std::shared_ptr<LineItem> OnlyLineItem(const std::string& slotObject) {
    const auto table = Map(R"({"adSlots":[)" + slotObject + "]}");
    // EXPECT is used because the ASSERT macros return without a value and so do not compile in a
    // function that returns one. The test goes on after a failure, which is why an empty list is
    // handled below.
    EXPECT_EQ(table->Size(), 1U);
    const std::vector<std::shared_ptr<LineItem>>& ads = table->begin()->second->Ads;
    EXPECT_EQ(ads.size(), 1U);
    // An empty list has already failed the test; the default line item keeps the caller from
    // dereferencing nothing. Otherwise a shared pointer is returned, so the item outlives the
    // local table.
    return ads.empty() ? std::make_shared<LineItem>() : ads.front();
  }
  std::size_t Lines(std::string_view text) const {
    std::size_t count = 0;
    // Adds one for each line that contains the text, however often it occurs within that line.
    for (const std::string& line : console_.Texts()) count += line.find(text) != std::string::npos;
    return count;
  }

  stavo::ConsoleCapture console_;
};

// Maps one answer with nearly every field filled in. The slot type is written "BANNER" and still
// gives Banner, so type names are matched without regard to case. Fields of the slot object such
// as the rotation interval and close delay are checked on the line item, which carries its own
// copy.
TEST_F(AdSlotConfigurationMapperTest, MapsEverySlotLineItemCreativeAndContentField) {
  const auto table = Map(R"({"adSlots":[{"name":"banner_main","type":"BANNER","shouldRetryLoad":true,
      "loadTimeoutSeconds":8,"loadRetryDurationSeconds":30,"loadRetryBackoffExponent":1.5,"rotationInterval":20,
      "rotationCap":4,"interstitialCloseDelay":3,"loadTimeout":9,"toastDuration":[{"value":2}],
      "clickThroughEnabled":[{"value":true}],"precacheTTL":60,
      "w2eLocalizationMaps":[{"congratsMsg":"Well done","count":3,"gone":null}],
      "lineItems":[{"id":101,"impressionId":"imp-a","impressionCap":5000000000,"eventCap":2,"eventDailyCap":3,
        "priority":7,"cpm":1.25,"3pTargeting":{"geo":{"country":"DE","tier":1},"dropped":null,"odd":5},
        "1pTargeting":{"seg":{"vip":true}},
        "creatives":[{"id":202,"type":"video","redirect":"https://r.example/c","duration":15,"providerId":"prov",
          "internalFeaturesAccess":true,"closeAdOnClickthrough":true,"useThirdPartyRefreshRate":true,
          "trackingURLs":["https://t.example/1",5,"https://t.example/2"],
          "contents":[{"id":9000000000,"subtype":"main","payloadType":"2","payload":"https://c.example/a.mp4",
            "payloadBaseUrl":"https://c.example/","bitrate":800,"text":"Offer","subtext":"Sub",
            "videoProgressType":"powerbar","class":"content","thirdPartyUserId":"u1","opacity":40,
            "height":50,"width":320,"sizeType":"fixed"}]}]}]}]})");
  ASSERT_NE(table, nullptr);
  const AdSlot& slot = *table->Find("banner_main")->get();
  EXPECT_EQ(slot.AdSlotName, std::optional<std::string>("banner_main"));
  EXPECT_EQ(slot.RequestId, std::optional<std::string>("req-9"));
  EXPECT_TRUE(slot.ShouldRetryLoad);
  // The answer has both loadTimeoutSeconds, 8, and loadTimeout, 9. The first stays on the slot and
  // the second goes to the line item, so they must not be mixed up.
  EXPECT_EQ(slot.LoadTimeoutSeconds, 8);
  EXPECT_EQ(slot.LoadRetryDurationSeconds, 30);
  EXPECT_FLOAT_EQ(slot.LoadRetryBackoffExponent, 1.5F);
  ASSERT_EQ(slot.Ads.size(), 1U);

  const LineItem& item = *slot.Ads.front();
  EXPECT_EQ(item.AdSlotName, std::optional<std::string>("banner_main"));
  EXPECT_EQ(item.RequestId, std::optional<std::string>("req-9"));
  EXPECT_EQ(item.Type, LineItem::AdSlotType::Banner);
  EXPECT_EQ(item.RotationInterval, 20);
  // The answer has no value for this field, and -1 marks it as not given; the provider timeout
  // below is treated the same way.
  EXPECT_EQ(item.PrestitialLoadInterval, -1);
  EXPECT_EQ(item.RotationCap, 4);
  EXPECT_EQ(item.CloseDelay, 3);
  EXPECT_EQ(item.LoadTimeout, 9);
  EXPECT_EQ(item.ProviderTimeout, -1);
  // The answer wraps this number in a list, [{"value":2}], and the mapper takes the value out of
  // the first entry.
  EXPECT_EQ(item.ToastDuration, 2);
  EXPECT_TRUE(item.ClickThroughEnabled);
  EXPECT_EQ(item.PrecacheTTL, 60);
  // Values become text, so the number 3 turns into "3", and the entry with a null value is left
  // out.
  EXPECT_THAT(item.IncentivizedLocalizations, ElementsAre(Pair("congratsMsg", "Well done"), Pair("count", "3")));
  EXPECT_EQ(item.LineItemId, 101);
  EXPECT_EQ(item.ImpressionId, std::optional<std::string>("imp-a"));
  // 5000000000 does not fit in 32 bits, so this fails if the cap is ever narrowed on its way.
  EXPECT_EQ(item.ImpressionCap, 5000000000);
  EXPECT_EQ(item.EventCap, 2);
  EXPECT_EQ(item.EventDailyCap, 3);
  EXPECT_EQ(item.Priority, 7);
  EXPECT_DOUBLE_EQ(item.CPM, 1.25);
  // Of three entries only the object "geo" survives: the null is dropped with a log line and the
  // plain number 5 is dropped as well. Inner values become text, so the tier 1 reads "1".
  EXPECT_THAT(item.ThirdPartyTargetingParam,
              ElementsAre(Pair("geo", ElementsAre(Pair("country", "DE"), Pair("tier", "1")))));
  // The JSON value true becomes "True" with a capital letter, not the JSON spelling.
  EXPECT_THAT(item.FirstPartyTargetingParam, ElementsAre(Pair("seg", ElementsAre(Pair("vip", "True")))));
  // Exactly one line, from the null entry; the entry "odd" with the value 5 does not add another.
  EXPECT_EQ(Lines("AdEntityMapper CreateTargetingItems: null targeting value for key dropped"), 1U);
  EXPECT_EQ(item.CreativeId, 202);
  EXPECT_EQ(item.CreativeType, LineItem::AdCreativeType::Video);
  EXPECT_EQ(item.RedirectUrl, std::optional<std::string>("https://r.example/c"));
  EXPECT_EQ(item.Duration, 15);
  EXPECT_EQ(item.ProviderId, std::optional<std::string>("prov"));
  EXPECT_TRUE(item.InternalFeaturesAccess);
  EXPECT_TRUE(item.CloseAdOnClickthrough);
  EXPECT_TRUE(item.UseThirdPartyRefreshRate);
  EXPECT_FALSE(item.RewardCreative);
  EXPECT_EQ(item.IncentivizedCredit, nullptr);
  // The number between the two addresses is skipped and the order of the others is kept.
  EXPECT_THAT(item.TrackingUrls, ElementsAre("https://t.example/1", "https://t.example/2"));

  ASSERT_EQ(item.AdContents.size(), 1U);
  const AdContent& content = item.AdContents.front();
  EXPECT_EQ(content.Id, 9000000000);
  EXPECT_EQ(content.SubType, std::optional<std::string>("main"));
  // The payload type arrives as the text "2" here and must give the same type as the name "url"
  // does in a later test.
  EXPECT_EQ(content.PayloadDataType, AdContent::PayloadType::Url);
  EXPECT_EQ(content.Payload, std::optional<std::string>("https://c.example/a.mp4"));
  EXPECT_EQ(content.PayloadBaseUrl, std::optional<std::string>("https://c.example/"));
  EXPECT_EQ(content.Bitrate, 800);
  EXPECT_EQ(content.OfferText, std::optional<std::string>("Offer"));
  EXPECT_EQ(content.OfferSubText, std::optional<std::string>("Sub"));
  EXPECT_EQ(content.VideoProgressType, AdContent::ProgressType::PowerBar);
  EXPECT_EQ(content.ContentClass, AdContent::ContentClassType::Content);
  // A missing integration code is mapped to the empty text, not to an absent value.
  EXPECT_EQ(content.Vic, std::optional<std::string>(""));
  EXPECT_EQ(content.ThirdPartyUserId, std::optional<std::string>("u1"));
  // The answer gives opacity in percent, so 40 becomes 0.4.
  EXPECT_FLOAT_EQ(content.Opacity, 0.4F);
  EXPECT_EQ(content.Height, 50);
  EXPECT_EQ(content.Width, 320);
  EXPECT_EQ(content.SizeType, std::optional<std::string>("fixed"));
  // The URL payload itself is logged.
  EXPECT_EQ(Lines("https://c.example/a.mp4"), 1U);
}

// The first slot of a name wins: "a" keeps line item 1, and the later one with items 2 and 3 is
// dropped with a log line. The entries null and 7 in the slot list are passed over.
TEST_F(AdSlotConfigurationMapperTest, DuplicatesAndErrorEntries) {
  const auto table = Map(R"({"adSlots":[{"name":"a","lineItems":[{"id":1}]},{"name":"b"},
      {"name":"a","lineItems":[{"id":2},{"id":3}]},null,7],
    "errors":[{"adSlotName":"b","description":"no fill","unfulfilledCause":"0100"},{"adSlotName":""},
      {"description":"nameless"},null,{"adSlotName":"c","description":"capped","unfulfilledCause":"1"}]})");
  ASSERT_NE(table, nullptr);
  // Slots come first in the order of the answer; "c" follows because it exists only as an error
  // entry.
  EXPECT_THAT(Names(*table), ElementsAre("a", "b", "c"));
  const AdSlot& a = **table->Find("a");
  ASSERT_EQ(a.Ads.size(), 1U);
  EXPECT_EQ(a.Ads.front()->LineItemId, 1);
  EXPECT_EQ(Lines("AdEntityMapper ParseAdSlots: Duplicate ad slot a found"), 1U);
  // An error entry overwrites the error fields of a delivered slot and keeps the rest.
  const AdSlot& b = **table->Find("b");
  EXPECT_EQ(b.ErrorMessage, std::optional<std::string>("no fill"));
  EXPECT_EQ(b.ServerUnfulfilledBitmask, std::optional<std::string>("0100"));
  EXPECT_EQ(a.ErrorMessage, std::nullopt);
  // An error-only slot has no line items.
  const AdSlot& c = **table->Find("c");
  EXPECT_EQ(c.AdSlotName, std::optional<std::string>("c"));
  EXPECT_EQ(c.RequestId, std::optional<std::string>("req-9"));
  EXPECT_EQ(c.ErrorMessage, std::optional<std::string>("capped"));
  EXPECT_EQ(c.ServerUnfulfilledBitmask, std::optional<std::string>("1"));
  EXPECT_THAT(c.Ads, IsEmpty());
  // One line for the empty name and one for the entry with no name; the null entry does not add to
  // this count.
  EXPECT_EQ(Lines("AdEntityMapper ParseAdSlotErrors: ad slot name is empty"), 2U);
}

// Checks small conversions one by one, each on a minimal answer, so a failure prints the JSON
// piece that caused it.
TEST_F(AdSlotConfigurationMapperTest, NestedValuesOpacityPayloadsAndTheVendorCode) {
  struct NestedCase {
    const char* providerTimeout;
    std::int32_t expected;
  };
  // A number may come as [{"value":7}], as 7 or as text: R"("12")" is JSON with its quotes and
  // still gives 12. An empty list, a list holding null and a plain null give -1.
  for (const NestedCase& test : {NestedCase{R"([{"value":7}])", 7}, NestedCase{"7", 7}, NestedCase{"[]", -1},
                                 NestedCase{R"([null])", -1}, NestedCase{R"("12")", 12}, NestedCase{"null", -1}}) {
    const auto item = OnlyLineItem(std::string(R"({"name":"s","providerTimeout":)") + test.providerTimeout +
                                   R"(,"lineItems":[{}]})");
    EXPECT_EQ(item->ProviderTimeout, test.expected) << test.providerTimeout;
  }

  struct ContentCase {
    const char* content;
    float opacity;
    std::string payload;
    std::string vic;
  };
  // Opacity is clamped, so 150 gives 1.0 and -5 gives 0.0, and a missing one counts as fully
  // opaque. An address starting with "//" gets "https:" in front only when the payload type is url
  // in any case; html payloads and addresses with a scheme stay as they are. The plain vendor code
  // wins over the w2e one, which serves as its fallback.
  for (const ContentCase& test : {
           ContentCase{R"({"opacity":150})", 1.0F, "", ""},
           ContentCase{R"({"opacity":-5})", 0.0F, "", ""},
           ContentCase{R"({})", 1.0F, "", ""},
           ContentCase{R"({"payloadType":"url","payload":"//cdn.example/ad.js"})", 1.0F, "https://cdn.example/ad.js", ""},
           ContentCase{R"({"payloadType":"URL","payload":"//cdn.example/ad.js"})", 1.0F, "https://cdn.example/ad.js", ""},
           ContentCase{R"({"payloadType":"html","payload":"//cdn.example/ad.js"})", 1.0F, "//cdn.example/ad.js", ""},
           ContentCase{R"({"payloadType":"url","payload":"http://cdn.example/ad.js"})", 1.0F, "http://cdn.example/ad.js", ""},
           ContentCase{R"({"w2eVendorIntegrationCode":"w2e"})", 1.0F, "", "w2e"},
           ContentCase{R"({"vendorIntegrationCode":"vic","w2eVendorIntegrationCode":"w2e"})", 1.0F, "", "vic"},
       }) {
    const auto item = OnlyLineItem(std::string(R"({"name":"s","lineItems":[{"creatives":[{"contents":[)") +
                                   test.content + "]}]}]}");
    ASSERT_EQ(item->AdContents.size(), 1U) << test.content;
    const AdContent& content = item->AdContents.front();
    EXPECT_FLOAT_EQ(content.Opacity, test.opacity) << test.content;
    EXPECT_EQ(content.Payload, std::optional<std::string>(test.payload)) << test.content;
    EXPECT_EQ(content.Vic, std::optional<std::string>(test.vic)) << test.content;
  }
}

// The claim, payload and signatures stand once on the slot but must reach both line items, each in
// a credit of its own.
TEST_F(AdSlotConfigurationMapperTest, ARewardedSlotGivesEveryLineItemItsCreditAndReward) {
  const auto table = Map(R"({"adSlots":[{"name":"rewarded_main","type":"rewarded","w2eRewardClaim":"claim",
      "w2eRewardClaimSignature":"claim-sig","w2eProviderPayload":"payload","w2eProviderPayloadSignature":"payload-sig",
      "w2eActivityId":"act-1","w2eRewards":[{"type":"coins","value":"50","validity":"v","validitySignature":"vs"}],
      "lineItems":[{"impressionId":"imp-1"},{"impressionId":"imp-2"}]}]})");
  const std::vector<std::shared_ptr<LineItem>>& ads = (*table->Find("rewarded_main"))->Ads;
  ASSERT_EQ(ads.size(), 2U);
  for (const auto& item : ads) {
    ASSERT_NE(item->IncentivizedCredit, nullptr);
    const StavoQadeCredit& credit = *item->IncentivizedCredit;
    EXPECT_EQ(credit.SlotName(), std::optional<std::string>("rewarded_main"));
    EXPECT_EQ(credit.RewardClaim(), std::optional<std::string>("claim"));
    EXPECT_EQ(credit.RewardClaimSignature(), std::optional<std::string>("claim-sig"));
    EXPECT_EQ(credit.ProviderPayload(), std::optional<std::string>("payload"));
    EXPECT_EQ(credit.ProviderPayloadSignature(), std::optional<std::string>("payload-sig"));
    // The slot's values are shared, but the impression id comes from the line item the credit
    // belongs to.
    EXPECT_EQ(credit.ImpressionId(), item->ImpressionId);
    EXPECT_EQ(item->IncentivizedActivityId, std::optional<std::string>("act-1"));
    ASSERT_TRUE(item->IncentivizedReward);
    EXPECT_EQ(item->IncentivizedReward->type, std::optional<std::string>("coins"));
    EXPECT_EQ(item->IncentivizedReward->validitySignature, std::optional<std::string>("vs"));
  }
  EXPECT_EQ(ads[1]->IncentivizedCredit->ImpressionId(), std::optional<std::string>("imp-2"));
  // A credit holds state of its own, such as its impression id, its notification count and a
  // payload that can be replaced, so two line items must not share one object.
  EXPECT_NE(ads[0]->IncentivizedCredit, ads[1]->IncentivizedCredit);
}

// A creative can override settings of its slot for its own line item. The four line items cover an
// override on the second creative, a full one, one with an unknown type and an empty one.
TEST_F(AdSlotConfigurationMapperTest, OverridesOfTheFirstCreative) {
  const auto table = Map(R"({"adSlots":[{"name":"banner_main","type":"banner","rotationInterval":20,
      "interstitialCloseDelay":3,"w2eRewardClaim":"not-for-banners","lineItems":[
        {"creatives":[{"id":1},{"adSlotOverrides":{"type":"rewarded"}}]},
        {"impressionId":"imp-o","creatives":[{"adSlotOverrides":{"type":"Rewarded","rotationIntervals":[{"value":45}],
          "rotationCaps":2,"interstitialCloseDelay":[{"value":9}],"providerTimeout":[{"value":4}],
          "w2eRewardClaim":"over-claim","w2eRewards":[null],"w2eLocalizationMaps":[{"congratsMsg":"Enjoy"}]}}]},
        {"creatives":[{"adSlotOverrides":{"type":"nonsense"}}]},
        {"creatives":[{"adSlotOverrides":{}}]}]}]})");
  const std::vector<std::shared_ptr<LineItem>>& ads = (*table->Find("banner_main"))->Ads;
  ASSERT_EQ(ads.size(), 4U);
  // Only the first creative counts.
  EXPECT_EQ(ads[0]->CreativeId, 1);
  // The rewarded override sits on the second creative, so this item stays a banner and gets no
  // credit.
  EXPECT_EQ(ads[0]->Type, LineItem::AdSlotType::Banner);
  EXPECT_EQ(ads[0]->IncentivizedCredit, nullptr);

  const LineItem& rewarded = *ads[1];
  // The override turns one item of a banner slot into a rewarded one, and this is what gives it a
  // credit.
  EXPECT_EQ(rewarded.Type, LineItem::AdSlotType::Rewarded);
  EXPECT_TRUE(rewarded.IsIncentivized());
  // The override's 45, wrapped in a list, replaces the slot's 20; the rotation cap below is
  // accepted as a plain number.
  EXPECT_EQ(rewarded.RotationInterval, 45);
  EXPECT_EQ(rewarded.RotationCap, 2);
  // A plain int override: a list keeps the current value.
  EXPECT_EQ(rewarded.CloseDelay, 3);
  EXPECT_EQ(rewarded.ProviderTimeout, 4);
  ASSERT_NE(rewarded.IncentivizedCredit, nullptr);
  // The claim comes from the override, not from the slot's "not-for-banners".
  EXPECT_EQ(rewarded.IncentivizedCredit->RewardClaim(), std::optional<std::string>("over-claim"));
  // The override object has no name, and the credit's slot name comes out as the empty text, not
  // as "banner_main".
  EXPECT_EQ(rewarded.IncentivizedCredit->SlotName(), std::optional<std::string>(""));
  EXPECT_EQ(rewarded.IncentivizedCredit->ImpressionId(), std::optional<std::string>("imp-o"));
  // A reward list holding only null gives no reward and one log line, while the credit is still
  // made.
  EXPECT_FALSE(rewarded.IncentivizedReward);
  EXPECT_EQ(Lines("AdEntityMapper CreateIncentivizedReward: reward dictionary is null"), 1U);
  EXPECT_EQ(rewarded.GetIncentivizedToastMsg(), "Enjoy");

  // An unknown type in an override gives None and does not fall back to the slot's Banner; only a
  // missing type, as in the next item, leaves the slot's type in place.
  EXPECT_EQ(ads[2]->Type, LineItem::AdSlotType::None);
  EXPECT_EQ(ads[3]->Type, LineItem::AdSlotType::Banner);
  EXPECT_EQ(ads[3]->RotationInterval, 20);
}

// A null in a list does not shorten it: line items and contents keep their places, so the indexes
// used below match the answer.
TEST_F(AdSlotConfigurationMapperTest, NullEntriesAreMappedWithTheirDefaults) {
  const auto table = Map(R"({"adSlots":[{"name":"s","type":"interstitial","interstitialCloseDelay":4,
      "w2eRewardClaim":"claim","lineItems":[null,{"creatives":[null]},{},
        {"creatives":[{"incentivized":true,"contents":[null,{"opacity":50}]}]}]}]})");
  const std::vector<std::shared_ptr<LineItem>>& ads = (*table->Find("s"))->Ads;
  ASSERT_EQ(ads.size(), 4U);
  // A null line item still carries the slot's fields.
  EXPECT_EQ(ads[0]->AdSlotName, std::optional<std::string>("s"));
  EXPECT_EQ(ads[0]->CloseDelay, 4);
  EXPECT_EQ(ads[0]->Type, LineItem::AdSlotType::Interstitial);
  // The single null line item is reported twice, once by each mapping step that meets it.
  EXPECT_EQ(Lines("AdEntityMapper ParseRewardEligibility: line item is null"), 1U);
  EXPECT_EQ(Lines("AdEntityMapper ParseLineItemAndCreatives: line item is null"), 1U);
  EXPECT_EQ(Lines("AdEntityMapper ParseCreative: creative is null"), 1U);
  // Without creatives: no reward creative, no contents, the creative defaults.
  for (const std::size_t index : {1U, 2U}) {
    EXPECT_FALSE(ads[index]->RewardCreative) << index;
    EXPECT_THAT(ads[index]->AdContents, IsEmpty()) << index;
    EXPECT_EQ(ads[index]->IncentivizedCredit, nullptr) << index;
  }
  EXPECT_EQ(ads[2]->Duration, 0);
  const LineItem& incentivized = *ads[3];
  // The incentivized mark on the creative is enough for a credit with the slot's claim, even
  // though the slot is not a rewarded one.
  EXPECT_TRUE(incentivized.RewardCreative);
  ASSERT_NE(incentivized.IncentivizedCredit, nullptr);
  EXPECT_EQ(incentivized.IncentivizedCredit->RewardClaim(), std::optional<std::string>("claim"));
  // Only the claim was in the answer. The credit is still valid because the missing texts are
  // mapped to empty ones, which IsValid counts as present.
  EXPECT_TRUE(incentivized.IncentivizedCredit->IsValid());
  ASSERT_EQ(incentivized.AdContents.size(), 2U);
  // A null content keeps plain defaults, with opacity 1.0 and no payload at all, whereas a mapped
  // content without a payload gets the empty text.
  EXPECT_FLOAT_EQ(incentivized.AdContents[0].Opacity, 1.0F);
  EXPECT_EQ(incentivized.AdContents[0].Payload, std::nullopt);
  EXPECT_FLOAT_EQ(incentivized.AdContents[1].Opacity, 0.5F);
  EXPECT_EQ(Lines("AdEntityMapper ParseAdContent: ad content is null"), 1U);
}

// Tells no answer from an empty one: a missing response dictionary gives a null table and a log
// line, while a dictionary without usable slots gives an empty table. A text or an object in place
// of a list counts as no entries.
TEST_F(AdSlotConfigurationMapperTest, AnswersWithoutSlots) {
  EXPECT_EQ(AdEntityMapper::From<AdSlotTable>(SelectAdsResponse{std::string("r"), nullptr}), nullptr);
  EXPECT_EQ(Lines("AdEntityMapper From: response dictionary null"), 1U);
  for (const char* answer : {"{}", R"({"adSlots":"x","errors":{}})", R"({"adSlots":[],"errors":[]})"}) {
    const auto table = Map(answer);
    ASSERT_NE(table, nullptr) << answer;
    EXPECT_EQ(table->Size(), 0U) << answer;
  }
}

// A missing reward and a missing response both end as an empty optional, so callers need only one
// test.
TEST(AdEntityMapperRewardTest, ACompleteActivityAnswerGivesItsReward) {
  const auto answer = CompleteActivityResponse::CreateFromJson(
      R"({"errors":[],"reward":{"type":"gems","value":"5","validity":"v","validitySignature":"vs"}})");
  const std::optional<Reward> reward = AdEntityMapper::From<Reward>(answer);
  ASSERT_TRUE(reward);
  EXPECT_EQ(reward->type, std::optional<std::string>("gems"));
  EXPECT_EQ(reward->value, std::optional<std::string>("5"));
  EXPECT_EQ(reward->validity, std::optional<std::string>("v"));
  EXPECT_EQ(reward->validitySignature, std::optional<std::string>("vs"));
  EXPECT_FALSE(AdEntityMapper::From<Reward>(CompleteActivityResponse::CreateFromJson(R"({"errors":[]})")));
  EXPECT_FALSE(AdEntityMapper::From<Reward>(std::optional<CompleteActivityResponse>()));
}

}  // namespace
}  // namespace Qalvi::QADE
