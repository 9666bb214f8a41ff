/*
 * Pins the exact text BuildLineItemString makes of a line item, compared as a whole, so key order,
 * escaping, number format and the treatment of unset fields all count. One test fills the item and
 * gives it one complete and one sparse content; the other takes a default item and a null pointer.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Sdk/Ads/StavoQade/LineItem.h"
#include "Sdk/Ads/StavoQade/LineItemString.h"
#include "Sdk/Ads/StavoQade/tests/AdContentOf.h"

namespace Qalvi::QADE {
namespace {

using testing::ContentOf;

TEST(LineItemStringTest, DescribesTheLineItemWithItsCreativeInTheHelpersKeyOrder) {
  LineItem lineItem;
  lineItem.RequestId = "req-1";
  lineItem.AdSlotName = "level_end";
  lineItem.Type = LineItem::AdSlotType::Interstitial;
  lineItem.ClickThroughEnabled = true;
  lineItem.LineItemId = 42;
  lineItem.ImpressionId = "imp-9";
  lineItem.Priority = 3;
  lineItem.CPM = 2.5;
  lineItem.CreativeId = 77;
  lineItem.CreativeType = LineItem::AdCreativeType::Rich;
  lineItem.RedirectUrl = "https://example.test/go";
  lineItem.CloseAdOnClickthrough = true;
  // The id is above 4294967295, so it would come out changed if any step held it in 32 bits.
  AdContent html = ContentOf(9000000001, AdContent::ContentClassType::ThirdParty);
  html.SubType = "mraid";
  // The inner quotes must be escaped in the result while the slash stays as it is.
  html.Payload = "<div>\"ad\"</div>";
  html.PayloadDataType = AdContent::PayloadType::Html;
  html.PayloadBaseUrl = "https://cdn.test/";
  html.Bitrate = 800;
  html.OfferText = "Play";
  html.OfferSubText = "now";
  html.VideoProgressType = AdContent::ProgressType::PowerBar;
  html.Vic = "vic-1";
  html.ThirdPartyUserId = "tp-user";
  // A fraction here, a whole percentage in the text: 0.5 becomes 50, and the second content, whose
  // opacity this test leaves alone, gives 100.
  html.Opacity = 0.5F;
  html.Height = 480;
  html.Width = 320;
  html.SizeType = "fixed";
  // The sparse content shows that unset texts are written as null, not left out, and that the
  // contents keep their order.
  lineItem.AdContents = {html, ContentOf(2, AdContent::ContentClassType::BrandedAsset)};

  EXPECT_EQ(BuildLineItemString(&lineItem),
            R"({"requestId":"req-1","name":"level_end","type":"Interstitial","clickThroughEnabled":true,"id":42,)"
            R"("impressionId":"imp-9","priority":3,"cpm":2.5,"creatives":[{"id":77,"type":"RICH",)"
            R"("redirect":"https://example.test/go","closeAdOnClickthrough":true,"contents":[)"
            R"({"id":9000000001,"subtype":"mraid","payload":"<div>\"ad\"</div>","payloadType":"Html",)"
            R"("payloadBaseUrl":"https://cdn.test/","bitrate":800,"text":"Play","subtext":"now",)"
            R"("videoProgressType":"PowerBar","vendorIntegrationCode":"vic-1","thirdPartyUserId":"tp-user",)"
            R"("opacity":50,"height":480,"width":320,"sizeType":"fixed","class":"thirdparty"},)"
            R"({"id":2,"subtype":null,"payload":null,"payloadType":"None","payloadBaseUrl":null,"bitrate":0,)"
            R"("text":null,"subtext":null,"videoProgressType":"None","vendorIntegrationCode":null,)"
            R"("thirdPartyUserId":null,"opacity":100,"height":0,"width":0,"sizeType":null,"class":"brandedasset"}]}]})");
}

TEST(LineItemStringTest, AnEmptyLineItemStillCarriesOneCreativeAndNoLineItemNone) {
  const LineItem empty;
  EXPECT_EQ(BuildLineItemString(&empty),
            R"({"requestId":null,"name":null,"type":"None","clickThroughEnabled":false,"id":0,"impressionId":null,)"
            R"("priority":0,"cpm":0,"creatives":[{"id":0,"type":"NONE","redirect":null,)"
            R"("closeAdOnClickthrough":false,"contents":[]}]})");
  // A null pointer yields no string at all, which callers can tell from the text of an empty item.
  EXPECT_EQ(BuildLineItemString(nullptr), std::nullopt);
}

}  // namespace
}  // namespace Qalvi::QADE
