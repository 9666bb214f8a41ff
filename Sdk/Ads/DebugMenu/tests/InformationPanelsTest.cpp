// The information panels fill their fields from the started facade over the native ad SDK stand-in
// each time they are enabled: the last impression of the panel's kind with the revenue stored for it,
// and the mediation networks' report.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Host/Valstash.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "Sdk/Ads/DebugMenu/Commons.h"
#include "Sdk/Ads/DebugMenu/QADEUIAdNetworksInfoManager.h"
#include "Sdk/Ads/DebugMenu/QADEUIImpressionDataManager.h"
#include "Sdk/Ads/DebugMenu/tests/AdPanelTestSupport.h"
#include "Sdk/Ads/Integration/QADEManager.h"

namespace Qalvi::QADE::DebugMenu {
namespace {

using stavo::Ref;
using stavo::SceneObject;

constexpr const char* kImpressionFields[] = {"impressionId", "slotName",   "slotType",    "creativeType",
                                              "lineItem",     "creativeId", "providerId",  "network",
                                              "attemptDate",  "adGroupId",  "revenue",     "currencyType"};

class InformationPanelsTest : public AdPanelTest {
 protected:
  // isBanner is static and selects the kind of impression the panel shows, so it is reset both
  // before and after each test to keep one from affecting the next.
  InformationPanelsTest() { QADEUIImpressionDataManager::isBanner = false; }
  ~InformationPanelsTest() override {
    // Runs before the base fixture is torn down, while the facade can still be used.
    facade_->DestroyRewardedAd("rv");
    QADEUIImpressionDataManager::isBanner = false;
  }

  SceneObject& Child(SceneObject& parent, const std::string& name) {
    SceneObject& object = NewObject(name);
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    object.AddComponent<stavo::RectTransform>();
    return object;
  }

  // "Impression" (inactive until opened) with an input field per detail, each showing "old".
  void MakeImpressionPanel() {
    SceneObject& panel = NewObject("Impression");
    // Inactive before the component is added, so that the panel is first enabled by Open, once a
    // test has its data in place.
    panel.SetActive(false);
    std::vector<Ref<stavo::InputField>> fields;
    for (const char* name : kImpressionFields) {
      SceneObject& object = Child(panel, name);
      auto field = object.AddComponent<stavo::InputField>();
      // A text no case expects, which tells a field that was emptied from one that was never
      // written.
      field->SetText("old");
      fields.push_back(field);
    }
    // Filled by position, so the indexes must stay in step with kImpressionFields.
    QADEUIImpressionDataManager::Fields wiring{fields[0], fields[1], fields[2],  fields[3],  fields[4],  fields[5],
                                               fields[6], fields[7], fields[8], fields[9], fields[10], fields[11]};
    panel.AddComponent<QADEUIImpressionDataManager>(Ref<SceneObject>(NewObject("Version")), wiring,
                                                    ImpressionDataPanel{Ref<SceneObject>(panel)});
  }

  void Open(const char* panel) {
    // Switching off first makes sure the panel is enabled anew even if it was already open, which
    // is when it reads its data again. The flag lets the probe find the inactive object.
    probe.Get(panel, true).SetActive(false);
    probe.Get(panel, true).SetActive(true);
  }

  std::vector<std::string> ImpressionTexts() const {
    std::vector<std::string> texts;
    for (const char* name : kImpressionFields) texts.push_back(probe.TextOf(std::string("Impression/") + name));
    return texts;
  }

  void ShowRewarded() {
    facade_->PrecacheRewardedAd("rv");
    // The load takes frames, and showing has to wait for it. A failed ASSERT leaves only this
    // helper, not the test that called it.
    ASSERT_TRUE(StepUntil([this] { return facade_->IsRewardedAdAvailable("rv"); }));
    facade_->ShowRewardedAd("rv", "home");
    // Gives the show a few frames to run its course before the impression is read.
    Host().RunFrames(4);
  }
};

TEST_F(InformationPanelsTest, WithNoImpressionOfItsKindEveryFieldIsEmptied) {
  MakeImpressionPanel();
  ShowRewarded();  // a full-screen impression, none of a banner
  // Set before Open, as the panel picks the kind while it fills its fields.
  QADEUIImpressionDataManager::isBanner = true;
  Open("Impression");
  EXPECT_EQ(ImpressionTexts(), std::vector<std::string>(12, ""));
}

TEST_F(InformationPanelsTest, TheLastImpressionShowsWithTheRevenueStoredForIt) {
  MakeImpressionPanel();
  ShowRewarded();
  const auto details = facade_->GetLastFullScreenImpressionDetails();
  ASSERT_TRUE(details);
  ASSERT_TRUE(details->impressionId);
  // The id is known only at run time, so the stored texts below are built around it.
  const std::string id = *details->impressionId;

  struct Case {
    std::string stored;  // under "fullScreenRevenueData"
    std::string revenue, currency;
  };
  // The stored text is an object from impression id to a string that is itself JSON, hence the
  // double escaping. Revenue is shown with six decimals and a three-digit exponent: 0.25 becomes
  // 2.500000E-001.
  const Case cases[] = {
      {"{\"" + id + "\":\"{\\\"revenue\\\":0.5,\\\"currencyType\\\":\\\"USD\\\"}\"}", "5.000000E-001", "USD"},
      {"{\"" + id + "\":\"{\\\"revenue\\\":0.25,\\\"currencyType\\\":\\\"EUR\\\"}\"}", "2.500000E-001", "EUR"},
      // Another impression's revenue, or none readable: the fields keep what they showed.
      {"{\"another\":\"{\\\"revenue\\\":9,\\\"currencyType\\\":\\\"GBP\\\"}\"}", "2.500000E-001", "EUR"},
      {"not json", "2.500000E-001", "EUR"},
  };
  // The order of the cases counts: the last two expect 0.25 EUR only because the second case left
  // it in the fields.
  for (const auto& c : cases) {
    stavo::Valstash::SetString(Commons::FullScreenRevenueDataKey, c.stored);
    Open("Impression");
    const auto texts = ImpressionTexts();
    EXPECT_EQ(texts[0], id);
    EXPECT_EQ(texts[1], "rv");
    EXPECT_EQ(texts[10], c.revenue) << c.stored;
    EXPECT_EQ(texts[11], c.currency) << c.stored;
  }
}

TEST_F(InformationPanelsTest, TheNetworksPanelShowsOneLinePerNetworkAndTheAssignmentsOnLines) {
  // Networks are separated by semicolons and written as name:version. "A:1.2;B:" gives the lines
  // "A:1.2" and "B", the colon being dropped where no version follows it.
  sdk_->Answer("getAdsNetworkInfo", std::string(R"({"mediator":"helium","initializationDuration":"120",)"
                                                R"("networks":"A:1.2;B:","ulmAssignments":"x;y"})"));
  SceneObject& panel = NewObject("Networks");
  panel.SetActive(false);
  QADEUIAdNetworksInfoManager::Fields fields{
      Child(panel, "Mediator").AddComponent<stavo::TextLabel>(), Child(panel, "Duration").AddComponent<stavo::TextLabel>(),
      Child(panel, "List").AddComponent<stavo::TextLabel>(), Child(panel, "Ulm").AddComponent<stavo::TextLabel>()};
  panel.AddComponent<QADEUIAdNetworksInfoManager>(fields, AdNetworksInfoPanel{Ref<SceneObject>(panel)});
  // The labels are filled on enabling, so the answer above must be set by now.
  Open("Networks");
  EXPECT_EQ(probe.TextOf("Networks/Mediator"), "helium");
  EXPECT_EQ(probe.TextOf("Networks/Duration"), "120");
  EXPECT_EQ(probe.TextOf("Networks/List"), "A:1.2\nB");
  EXPECT_EQ(probe.TextOf("Networks/Ulm"), "x\ny");
}

}  // namespace
}  // namespace Qalvi::QADE::DebugMenu
