#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Sdk/Ads/Native/NativeAdMessage.h"

namespace Qalvi::QADE {
namespace {

using Texts = std::vector<std::string>;

TEST(NativeAdMessageTests, AMessageIsReadByMemberNameAndWrittenBackInItsOrder) {
  const auto message = NativeAdMessage::CreateFromJson(
      R"({"stage": "s", "objectHashCode": "7", "surfaceName": "home", "unknown": 1, "loadedAdDetails": {"LineItemId": 4}})");
  ASSERT_TRUE(message);
  EXPECT_EQ(message->ToString(),
            R"({"objectHashCode":"7","impressionId":null,"surfaceName":"home","adCreativeType":null,)"
            R"("loadedAdDetails":{"SlotName":null,"SlotType":null,"CreativeType":null,"LineItemId":4,"CreativeId":0,)"
            R"("ProviderId":null,"Network":null,"AdGroupId":null,"AdUnitId":null,"Revenue":0,"CurrencyType":null},"stage":"s"})");

  EXPECT_FALSE(NativeAdMessage::CreateFromJson(R"({"loadedAdDetails": {"Revenue": 0}})")->loadedAdDetails);
  EXPECT_FALSE(NativeAdMessage::CreateFromJson(R"({"loadedAdDetails": "text"})")->loadedAdDetails);
  EXPECT_FALSE(NativeAdMessage::CreateFromJson(std::nullopt));
  EXPECT_FALSE(NativeAdMessage::CreateFromJson("[1]"));
}

TEST(NativeAdMessageTests, TextsAreSplitAtEverySeparatorWithEmptyPiecesKept) {
  EXPECT_EQ(SplitNativeMessage("1234:home:imp-1", ':'), (Texts{"1234", "home", "imp-1"}));
  EXPECT_EQ(SplitNativeMessage("1234::", ':'), (Texts{"1234", "", ""}));
  EXPECT_EQ(SplitNativeMessage("5|a:b|c", '|'), (Texts{"5", "a:b", "c"}));
  EXPECT_EQ(SplitNativeMessage("", ':'), Texts{""});
}

}  // namespace
}  // namespace Qalvi::QADE
