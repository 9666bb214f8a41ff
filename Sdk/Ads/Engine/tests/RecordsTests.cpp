#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Sdk/Ads/Engine/AdImpressionData.h"
#include "Sdk/Ads/Engine/LoadedAdDetails.h"
#include "Sdk/Ads/Engine/QalviAdsNetworkInfo.h"
#include "Sdk/Ads/Engine/QalviPrivacyPolicy.h"

namespace Qalvi::QADE {
namespace {

TEST(RecordsTests, ImpressionDataReadsItsTwoMembersAsJsonTextsOrGivesBothNone) {
  const AdImpressionData data(
      R"({"impressionDetails":"{\"impressionId\":\"i1\",\"network\":\"n\"}","revenueDetails":"{\"revenue\":0.25,\"currencyType\":\"EUR\"}"})");
  ASSERT_TRUE(data.GetAdImpressionDetails().has_value());
  EXPECT_EQ(data.GetAdImpressionDetails()->impressionId, "i1");
  EXPECT_EQ(data.GetAdImpressionDetails()->slotName, std::nullopt);
  ASSERT_TRUE(data.GetAdRevenueDetails().has_value());
  EXPECT_EQ(data.GetAdRevenueDetails()->revenue, 0.25);

  for (const char* text : {R"({"impressionDetails":"{}"})", "[]", "not json", R"({"impressionDetails":null,"revenueDetails":7})"}) {
    const AdImpressionData partial{std::string_view(text)};
    EXPECT_FALSE(partial.impressionDetails.has_value()) << text;
    EXPECT_FALSE(partial.revenueDetails.has_value()) << text;
  }
  const AdImpressionData brokenInner(R"({"impressionDetails":"{\"x\":","revenueDetails":"{}"})");
  EXPECT_FALSE(brokenInner.impressionDetails.has_value());
  EXPECT_TRUE(brokenInner.revenueDetails.has_value());
}

TEST(RecordsTests, TextFormsWriteEveryMemberInOrderWithNoneAsNull) {
  AdImpressionDetails details;
  details.impressionId = "i\"1";
  details.adGroupId = "g";
  EXPECT_EQ(details.ToString(),
            R"({"impressionId":"i\"1","slotName":null,"slotType":null,"creativeType":null,"lineItemId":null,)"
            R"("creativeId":null,"providerId":null,"network":null,"attemptDate":null,"adGroupId":"g"})");
  EXPECT_EQ((AdRevenueDetails{1.5, std::nullopt}).ToString(), R"({"revenue":1.5,"currencyType":null})");

  LoadedAdDetails loaded;
  loaded.SlotName = "s";
  loaded.LineItemId = 12;
  EXPECT_EQ(loaded.ToString(),
            R"({"SlotName":"s","SlotType":null,"CreativeType":null,"LineItemId":12,"CreativeId":0,"ProviderId":null,)"
            R"("Network":null,"AdGroupId":null,"AdUnitId":null,"Revenue":0,"CurrencyType":null})");
}

TEST(RecordsTests, LoadedAdDetailsReadTheirCapitalisedMembersAndKnowWhenTheyAreEmpty) {
  const auto details = LoadedAdDetails::CreateFromJson(
      R"({"SlotName":"s","LineItemId":42,"CreativeId":4294967296,"Revenue":3,"slotName":"ignored"})");
  ASSERT_TRUE(details.has_value());
  EXPECT_EQ(details->SlotName, "s");
  EXPECT_EQ(details->LineItemId, 42);
  EXPECT_EQ(details->CreativeId, 0) << "a number beyond 32 bits does not fit the field";
  EXPECT_EQ(details->Revenue, 3.0);
  EXPECT_FALSE(details->IsNull());

  EXPECT_TRUE(LoadedAdDetails{}.IsNull());
  LoadedAdDetails revenueOnly;
  revenueOnly.Revenue = 0.5;
  EXPECT_FALSE(revenueOnly.IsNull());
  EXPECT_TRUE(LoadedAdDetails::CreateFromJson("{}")->IsNull());
  EXPECT_EQ(LoadedAdDetails::CreateFromJson(std::nullopt), std::nullopt);
  EXPECT_EQ(LoadedAdDetails::CreateFromJson("{"), std::nullopt);
}

TEST(RecordsTests, NetworkInfoSplitsItsTwoTextFormsWithOppositeSeparators) {
  const auto fromSdk = QalviAdsNetworkInfo::CreateFromJson(R"({"networks":"a:ok;b:failed;;c;d:x:y"})");
  ASSERT_TRUE(fromSdk.has_value());
  EXPECT_EQ(fromSdk->getMediator(), "N/A");
  EXPECT_EQ(fromSdk->getULMAssignments(), "N/A");
  const auto& sdkMap = fromSdk->getNetworksDict();
  EXPECT_EQ(sdkMap.Size(), 4U);
  EXPECT_EQ(*sdkMap.Find("a"), "ok");
  EXPECT_EQ(*sdkMap.Find("b"), "failed");
  EXPECT_EQ(*sdkMap.Find("c"), "");
  EXPECT_EQ(*sdkMap.Find("d"), "x");

  QalviAdsNetworkInfo fromPlugIn;
  fromPlugIn.Initialize("a;ok:b;failed", 1500, QADEConstants::MediatorType::chartboost);
  EXPECT_EQ(fromPlugIn.getInitializationDuration(), "1500");
  EXPECT_EQ(fromPlugIn.getMediator(), "chartboost");
  EXPECT_EQ(fromPlugIn.getNetworks(), "N/A");
  EXPECT_EQ(*fromPlugIn.getNetworksDict().Find("a"), "ok");
  EXPECT_EQ(*fromPlugIn.getNetworksDict().Find("b"), "failed");

  EXPECT_EQ(QalviAdsNetworkInfo::CreateFromJson("oops"), std::nullopt);
}

TEST(RecordsTests, PrivacyFlagsComeFromTheSdkAnswerAndAnAbsentPolicyKnowsNothing) {
  const auto policy = QalviPrivacyPolicy::CreateFromJson(R"({"gdprConsent":true,"isSubjectToGDPR":true,"timestamp":1700000000000})");
  ASSERT_TRUE(policy.has_value());
  EXPECT_TRUE(policy->IsPlayerGDPRConsent());
  EXPECT_FALSE(policy->IsPlayerCCPAConsent());
  EXPECT_EQ(policy->Timestamp(), 1700000000000);

  const QalviTapjoyConsent fromPolicy(policy);
  EXPECT_EQ(fromPolicy.IsSubjectToGDPR(), true);
  EXPECT_EQ(fromPolicy.IsPlayerGDPRConsent(), true);
  const QalviTapjoyConsent unknown(std::optional<QalviPrivacyPolicy>{});
  EXPECT_EQ(unknown.IsSubjectToGDPR(), std::nullopt);
  EXPECT_EQ(unknown.IsPlayerGDPRConsent(), std::nullopt);
}

}  // namespace
}  // namespace Qalvi::QADE
