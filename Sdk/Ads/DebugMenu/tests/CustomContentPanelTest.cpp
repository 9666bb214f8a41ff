// The custom-content panel over the started facade and the native ad SDK stand-in: the rows a load
// makes from the row template and where they go, the back buttons' texts and what they tear down, the
// picked item's JSON and its two URL buttons, the toasts of its slot's events, and the loader
// destroyed on every close.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Base/Base64.h"
#include "Engine/Scene/Prefab.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Sdk/Ads/DebugMenu/Commons.h"
#include "Sdk/Ads/DebugMenu/QADECell.h"
#include "Sdk/Ads/DebugMenu/QADEUICustomContentManager.h"
#include "Sdk/Ads/DebugMenu/tests/AdPanelTestSupport.h"

namespace Qalvi::QADE::DebugMenu {
namespace {

using stavo::Ref;
using stavo::SceneObject;

constexpr const char* kCustomContentSlot = "cc_home";

// A row as the scene's template makes it: stretched across the top of its parent, a label and the
// button that reports the selection.
stavo::Prefab RowTemplate() {
  return stavo::Prefab("LineItemCell", [](SceneObject& root) {
    auto rect = root.AddComponent<stavo::RectTransform>();
    // With both anchors at the top edge, the row's width follows its parent but its height does
    // not. The height comes from the offsets alone, which the first test measures as 64.
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({1, 1});
    SceneObject& label = *root.GetWorld().CreateObject("Label");
    label.GetTransform().SetParent(&root.GetTransform(), false);
    auto labelRect = label.AddComponent<stavo::RectTransform>();
    labelRect->SetAnchorMin({0, 0});
    labelRect->SetAnchorMax({1, 1});
    labelRect->SetSizeDelta({0, 0});
    root.AddComponent<stavo::Image>();
    // The cell gets the text label of the child object, the one Rows() reads back through
    // PrimaryLabel(), and an empty reference where an image could go.
    auto cell = root.AddComponent<QADECell>(label.AddComponent<stavo::TextLabel>(), Ref<stavo::Image>());
    // The listener keeps its own copy of the reference, because the local variable ends with the
    // builder while clicks come later.
    root.AddComponent<stavo::Button>()->AddClickListener([cell] { cell->OnCellSelectionButtonPushed(); });
  });
}

class CustomContentPanelTest : public AdPanelTest {
 protected:
  CustomContentPanelTest() {
    // A load answers with the items the test chose, "lineItemId:slotName:payload in Base64" each, or
    // fails without fill.
    sdk_->OnCall("loadCustomContent", [this](stavo::NativeAdSdkStandIn& sdk, const stavo::NativeAdSdkCall& call) {
      // Both answers begin with the hash of the call's second argument and the text of its third.
      // A load of one item is answered with hash|text|11:cc_home:payload, and a failed one with
      // hash|text|no fill.
      std::string message = std::to_string(stavo::NativeAdSdkStandIn::HashOf(call.args.at(1))) + "|" +
                            std::get<std::string>(call.args.at(2));
      if (!sdk.GetSettings().fill) {
        sdk.Post("OnCustomContentFailedToLoad", message + "|no fill");
        return stavo::JavaValue();
      }
      // The items are read when the call arrives, not when the handler is set, so a test can fill
      // them after the fixture is built. With none, the two leading fields go out alone and still
      // count as a successful load.
      for (const auto& [lineItem, payload] : items_) {
        // The payload is JSON such as {"title":"a"}, which contains the same colon that separates
        // the fields. Base64 keeps it from being split.
        message += "|" + lineItem + ":" + kCustomContentSlot + ":" + sys::ToBase64(std::string_view(payload));
      }
      sdk.Post("OnCustomContentLoaded", message);
      return stavo::JavaValue();
    });
  }

  // Builds the tree the probe paths rely on: CC with its own buttons, and under it Items and Json.
  // Both are left active here, so it is the panel that hides them until there is something to
  // show.
  void MakePanel() {
    SceneObject& root = Stretch(NewObject("CC"), Canvas());
    // The root is inactive before the panel component is added, which leaves the opening to
    // Open().
    root.SetActive(false);
    QADEUICustomContentManager::Controls controls{Label(root, "Slot"), Button(root, "Create"), Button(root, "Load"),
                                                  Button(root, "Dispose")};

    SceneObject& items = Stretch(NewObject("Items"), root);
    SceneObject& viewport = Row(items, "Viewport", 300);
    SceneObject& content = Stretch(NewObject("Content"), viewport);
    auto scroll = items.AddComponent<stavo::ScrollRect>();
    scroll->SetViewport(viewport.GetComponent<stavo::RectTransform>());
    scroll->SetContent(content.GetComponent<stavo::RectTransform>());
    // The Handle and Track buttons made next are not part of this structure. The panel knows them
    // only through the calls their listeners make.
    SlotItemsPanel list{Ref<SceneObject>(items), scroll, RowTemplate(), Button(items, "Back"), Field(items, "Url"), {}};
    auto handle = Button(items, "Handle");
    auto track = Button(items, "Track");

    SceneObject& json = Stretch(NewObject("Json"), root);
    LineItemJSONPanel jsonPanel{Ref<SceneObject>(json), Ref<stavo::ScrollRect>(), Button(json, "Back"),
                                Label(json, "Payload")};
    auto jsonBack = jsonPanel.backButton;
    auto listBack = list.backButton;

    panel_ = root.AddComponent<QADEUICustomContentManager>(controls, list, jsonPanel);
    // The listeners hold a plain reference to the panel, so it must live as long as the buttons
    // can be clicked. Both belong to the same root object.
    QADEUICustomContentManager& panel = *panel_;
    controls.loadButton->AddClickListener([&panel] { panel.Load(); });
    controls.disposeButton->AddClickListener([&panel] { panel.Dispose(); });
    listBack->AddClickListener([&panel] { panel.SlotsItemPanelBackButtonPushed(); });
    jsonBack->AddClickListener([&panel] { panel.LineItemJSONPanelBackButtonPushed(); });
    handle->AddClickListener([&panel] { panel.URLHandleButtonPushed(); });
    track->AddClickListener([&panel] { panel.URLTrackButtonPushed(); });
  }

  SceneObject& Stretch(SceneObject& object, SceneObject& parent) {
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    auto rect = object.AddComponent<stavo::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    // Anchors in opposite corners and no extra size make the rectangle equal to the parent's.
    rect->SetSizeDelta({0, 0});
    return object;
  }

  void Open() {
    // The flag lets the probe find the panel while it is still inactive. After the slot name is
    // set, the facade has a loader for it, which the last test relies on.
    probe.Get("CC", true).SetActive(true);
    panel_->SetSlotName(kCustomContentSlot);
  }

  void Load() {
    probe.Click("CC/Load");
    // The answer is posted rather than delivered inside the click, so time has to pass before the
    // rows can be read.
    StepSeconds(0.2);
  }

  // The rows on screen: their label and their y.
  std::vector<std::pair<std::string, float>> Rows() const {
    std::vector<std::pair<std::string, float>> rows;
    const auto content = probe.Find("CC/Items/Viewport/Content");
    // A list that can't be found gives no rows instead of a failure. An empty result therefore
    // doesn't tell a closed list from an open one without items, and tests check the panel's
    // existence separately.
    if (!content) return rows;
    for (const auto* child : content->GetTransform().Children()) {
      const SceneObject& row = child->GetSceneObject();
      // Rows replaced by a newer load can still be children until their destruction is carried
      // out. Counting them would show old and new rows together.
      if (row.IsPendingDestroy()) continue;
      rows.emplace_back(row.GetComponent<QADECell>()->PrimaryLabel()->text(),
                        row.GetComponent<stavo::RectTransform>()->anchoredPosition().y);
    }
    return rows;
  }

  // Line item id and plain JSON of each item the next load answers with.
  std::vector<std::pair<std::string, std::string>> items_;
  Ref<QADEUICustomContentManager> panel_;
};

TEST_F(CustomContentPanelTest, ALoadListsOneRowPerItemEachBelowTheLast) {
  items_ = {{"11", R"({"title":"a"})"}, {"12", R"({"title":"b"})"}, {"13", R"({"title":"c"})"}};
  MakePanel();
  Open();
  EXPECT_FALSE(probe.Exists("CC/Items"));
  EXPECT_FALSE(probe.Exists("CC/Json"));
  Load();
  ASSERT_TRUE(probe.Exists("CC/Items"));
  EXPECT_EQ(probe.TextOf("CC/Items/Back"), std::string("< ") + kCustomContentSlot);
  using Rows_ = std::vector<std::pair<std::string, float>>;
  // Rows 64 high (their offsets' span), 4 apart.
  const Rows_ expected{{"Line item: 11", -4.0f}, {"Line item: 12", -72.0f}, {"Line item: 13", -140.0f}};
  // The y values go down by 68, the height of 64 plus the gap of 4: -4, then -4 - 68 = -72, then
  // -72 - 68 = -140. The same gap lies above the first row.
  EXPECT_EQ(Rows(), expected);
  EXPECT_NEAR(probe.RectOf("CC/Items/Viewport/Content/LineItemCell").size().y, 64, 0.01);

  // Another load replaces the rows, and the items it replaces are disposed.
  Load();
  EXPECT_EQ(Rows(), expected);
  // Three and not six: the cells of the first load have left the panel's list too.
  EXPECT_EQ(panel_->ItemsPanel().lineItemCells.size(), 3u);
  // These are the three items of the first load. Those of the second are still held.
  EXPECT_EQ(sdk_->CallsOf("destroyCustomContent").size(), 3u);
}

TEST_F(CustomContentPanelTest, APickedItemShowsItsJsonUntilItsBackButton) {
  items_ = {{"11", R"({"title":"a"})"}, {"12", R"({"title":"b"})"}};
  MakePanel();
  Open();
  Load();
  // The second row: below the first.
  const auto rows = panel_->ItemsPanel().lineItemCells;
  ASSERT_EQ(rows.size(), 2u);
  // The point is 72 below the top of the content, matching the second row's y of -72, and 500 in
  // from the right edge.
  probe.TapAt(probe.RectOf("CC/Items/Viewport/Content").max - stavo::Vector2{500, 72});
  Host().RunFrames(2);
  ASSERT_TRUE(probe.Exists("CC/Json"));
  EXPECT_EQ(probe.TextOf("CC/Json/Payload"), R"({"title":"b"})");
  EXPECT_EQ(probe.TextOf("CC/Json/Back"), std::string("< ") + kCustomContentSlot);
  ASSERT_TRUE(panel_->ActiveItem());
  EXPECT_EQ(panel_->ActiveItem()->lineItemId, "12");

  // A new load keeps the picked item until its JSON panel closes.
  Load();
  // The first load gave items 11 and 12. The second load destroys 11 at once but spares 12, whose
  // JSON is still open, so the count is 1 and reaches 2 when that panel closes.
  EXPECT_EQ(sdk_->CallsOf("destroyCustomContent").size(), 1u);
  probe.Click("CC/Json/Back");
  EXPECT_EQ(sdk_->CallsOf("destroyCustomContent").size(), 2u);
  EXPECT_FALSE(probe.Exists("CC/Json"));
  // The label is looked up with the flag for inactive objects because its panel is hidden by now.
  // Its text must be gone as well, so that old JSON can't show up at the next opening.
  EXPECT_EQ(probe.Get("CC/Json/Payload", true).GetComponent<stavo::TextLabel>()->text(), "");
  EXPECT_FALSE(panel_->ActiveItem());

  probe.Click("CC/Items/Back");
  EXPECT_FALSE(probe.Exists("CC/Items"));
  Host().Step();
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(panel_->ItemsPanel().lineItemCells.empty());
  // With no list built, the list's back button does nothing more.
  panel_->SlotsItemPanelBackButtonPushed();
}

TEST_F(CustomContentPanelTest, AnEmptyAnswerListsNothingUnderAnUnknownSlot) {
  MakePanel();
  Open();
  Load();
  ASSERT_TRUE(probe.Exists("CC/Items"));
  // The panel was opened with a slot name, yet the button doesn't show it. The text comes from the
  // loaded items, and here there is none to take it from.
  EXPECT_EQ(probe.TextOf("CC/Items/Back"), "< (Unknown)");
  EXPECT_TRUE(Rows().empty());
}

TEST_F(CustomContentPanelTest, TheUrlButtonsActOnlyOnAPickedItem) {
  items_ = {{"11", "{}"}};
  MakePanel();
  Open();
  Load();
  probe.Type("CC/Items/Url", "https://example.test/offer");
  // The URL is filled in already, so the missing selection is what keeps these two clicks from
  // reaching the SDK.
  probe.Click("CC/Items/Handle");
  probe.Click("CC/Items/Track");
  EXPECT_TRUE(sdk_->CallsOf("trackAndHandleClickedCustomContent").empty());
  EXPECT_TRUE(sdk_->CallsOf("trackClickedCustomContent").empty());

  // The cell is handed to the panel directly, without a tap. at() throws if the load listed
  // nothing.
  panel_->OnLineItemCellSelected(*panel_->ItemsPanel().lineItemCells.at(0));
  probe.Click("CC/Items/Handle");
  probe.Click("CC/Items/Track");
  // The sizes are asserted, not just expected, because the first call is read by index afterwards.
  ASSERT_EQ(sdk_->CallsOf("trackAndHandleClickedCustomContent").size(), 1u);
  ASSERT_EQ(sdk_->CallsOf("trackClickedCustomContent").size(), 1u);
  // Searching with the quotes included matches the whole argument and not a part of a longer URL.
  EXPECT_NE(sdk_->CallsOf("trackAndHandleClickedCustomContent")[0].text.find("\"https://example.test/offer\""),
            std::string::npos);
}

TEST_F(CustomContentPanelTest, ItsSlotsEventsAreToastedAndOthersIgnored) {
  MakePanel();
  Open();
  // Without fill the load itself produces the first failure, for the panel's own slot.
  sdk_->GetSettings().fill = false;
  Load();
  const CustomContentLoader::ContentLoadedEventArgs otherFailure{std::nullopt, "boom", "other"};
  facade_->OnCustomContentFailedToLoad.Raise(nullptr, otherFailure);
  facade_->OnCustomContentHandledClick.Raise(nullptr, {std::string(kCustomContentSlot), "11", "https://a.test", std::nullopt});
  facade_->OnCustomContentFailedHandleClick.Raise(nullptr, {std::string(kCustomContentSlot), "11", "https://b.test", "no"});
  facade_->OnCustomContentHandledClick.Raise(nullptr, {std::string("other"), "11", "https://c.test", std::nullopt});
  // Five events lead to three toasts, in the order they were raised. The two naming the slot
  // "other" are dropped, and a failed click is reported with its URL but not with its error text.
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"Error message: no fill", "Successfully handled click: https://a.test",
                                                "Failed to handle click: https://b.test"}));
}

TEST_F(CustomContentPanelTest, EveryCloseDestroysTheLoader) {
  MakePanel();
  // Both values of the setting are tried to show that it makes no difference for this panel. The
  // second round also shows that opening again makes a new loader.
  for (const bool destroyOnExit : {true, false}) {
    Commons::DestroyOnExitEnabled = destroyOnExit;
    Open();
    ASSERT_TRUE(facade_->IsCustomContentExists(kCustomContentSlot));
    EXPECT_TRUE(probe.Get("CC/Load").GetComponent<stavo::Button>()->interactable());
    EXPECT_TRUE(probe.Get("CC/Dispose").GetComponent<stavo::Button>()->interactable());
    EXPECT_FALSE(probe.Get("CC/Create").GetComponent<stavo::Button>()->interactable());
    probe.Get("CC").SetActive(false);
    EXPECT_FALSE(facade_->IsCustomContentExists(kCustomContentSlot));
  }
  // The setting is shared by the whole program, so it is put back for the tests that run
  // afterwards.
  Commons::DestroyOnExitEnabled = true;
  EXPECT_EQ(sdk_->CallsOf("destroyCustomContentLoader").size(), 2u);
  EXPECT_FALSE(probe.Get("CC/Dispose", true).GetComponent<stavo::Button>()->interactable());
}

}  // namespace
}  // namespace Qalvi::QADE::DebugMenu
