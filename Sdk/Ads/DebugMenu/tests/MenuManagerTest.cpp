// The menu lists one level of its slot tree as cells, walks down by taps and back up with Back,
// opens the panel of a leaf's kind with the leaf's slot, keeps custom slots in the preferences, and
// its toolbar answers without a runner. Driven through the UI as a tester does.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/Host/Valstash.h"
#include "Engine/Rendering/Sprites.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/UI/UiProbe.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/PointerClicks.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/TextLabel.h"
#include "Sdk/Ads/DebugMenu/IQADEAdPanel.h"
#include "Sdk/Ads/DebugMenu/QADECell.h"
#include "Sdk/Ads/DebugMenu/QADEUIImpressionDataManager.h"
#include "Sdk/Ads/DebugMenu/QADEUIManager.h"
#include "Sdk/Ads/DebugMenu/UIToastManager.h"
#include "Sdk/Ads/Integration/QADEManager.h"

namespace Qalvi::QADE::DebugMenu {
namespace {

using stavo::Ref;
using stavo::SceneObject;
using stavo::Vector2;

// The menu is built in code from this tree, operated by taps at screen positions and by its
// toolbar, and judged by the cells listed, the title, the panels visible and the slot each panel
// was given. The tree holds one example of each case the tests walk through: keys for iOS that are
// left out, nested levels, a leaf with several slots, a leaf of unknown kind, and a "Custom"
// branch whose "Shared" leaf has the same name as a slot added later. Stored custom slots live in
// the Valstash, so a second menu built in the same test can read them back.
constexpr const char* kSlotTree = R"({"ad_slots": {
  "Banner": {"type": "BAN", "ad_slot_name": "ban-1"},
  "iosBanner": {"type": "BAN", "ad_slot_name": "ban-ios"},
  "Full screen": {
    "Interstitials": {"Level end": {"type": "I12", "ad_slot_name": "i12-1"}},
    "Rewarded_IOS": {"type": "RWD", "ad_slot_name": "rwd-ios"},
    "Android": {"type": "RWD", "ad_slot_name": "rwd-1"}
  },
  "Icon with video": {"type": "DAP_RWD", "ad_slots": [
    {"type": "DAP", "ad_slot_name": "dap-1"}, {"type": "RWD", "ad_slot_name": "rwd-2"},
    {"type": "BAN", "ad_slot_name": "skipped"}]},
  "Unknown kind": {"type": "XYZ", "ad_slot_name": "x"},
  "Custom": {"Shared": {"type": "RWD", "ad_slot_name": "tree-shared"}}
}})";

// An ad panel that only notes the slots the menu gives it.
class RecordingPanel final : public stavo::Component, public IQADEAdPanel {
 public:
  const std::string& SlotName() const override { return slotName_; }
  void SetSlotName(std::string slotName) override { slotName_ = std::move(slotName); }
  void Create() override {}
  void Precache() override {}
  void Show() override {}
  void Hide() override {}
  void Dispose() override {}

 private:
  std::string slotName_;
};

// Holds the facade, the current menu and the toast panel. Most helpers address the menu built
// last, through Current(), so a test can build a second menu and go on using the same helpers.
class MenuManagerTest : public stavo::testing::EngineTest {
 protected:
  MenuManagerTest() {
    SceneObject& events = NewObject("EventSystem");
    // Both components are needed for the probe's taps to become button clicks.
    events.AddComponent<stavo::EventSystem>();
    events.AddComponent<stavo::PointerClicks>();
    facade_ = QADEManager::Create();
    BuildMenu(kSlotTree);
    QADEUIImpressionDataManager::isBanner = false;
  }
  // The flag is static and opening a banner sets it, so it is put back for the tests that follow.
  ~MenuManagerTest() override { QADEUIImpressionDataManager::isBanner = false; }

  // With a size delta of zero the rectangle is exactly the part of the parent between the anchors,
  // and by default the whole parent.
  SceneObject& Child(SceneObject& parent, const std::string& name, Vector2 anchorMin = {0, 0},
                     Vector2 anchorMax = {1, 1}) {
    SceneObject& object = NewObject(name);
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    auto rect = object.AddComponent<stavo::RectTransform>();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetSizeDelta({0, 0});
    return object;
  }

  Ref<stavo::Button> ButtonIn(SceneObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax) {
    SceneObject& object = Child(parent, name, anchorMin, anchorMax);
    object.AddComponent<stavo::Image>();
    return object.AddComponent<stavo::Button>();
  }

  // An ad panel gets a "Controls" child with a RecordingPanel, which is where SlotOf looks for the
  // slot. Plain pages have nothing to record.
  SceneObject& HiddenPanel(SceneObject& parent, const std::string& name, bool adPanel) {
    SceneObject& panel = Child(parent, name);
    if (adPanel) Child(panel, "Controls").AddComponent<RecordingPanel>();
    panel.SetActive(false);
    return panel;
  }

  // A canvas "Menu<n>" with the toolbar at the top, the cell list below it and every panel hidden.
  void BuildMenu(const std::string& slotTree) {
    // Each menu gets its own number, so the paths of a second one do not clash with those of the
    // first, which stays in the scene.
    SceneObject& canvas = NewObject("Menu" + std::to_string(++menus_));
    canvas.AddComponent<stavo::Canvas>();
    SceneObject& root = Child(canvas, "Shell");

    // The toolbar takes the top tenth of the screen and the list the rest, so a tap on a cell
    // cannot land on a toolbar button.
    SceneObject& toolbar = Child(root, "Toolbar", {0, 0.9f}, {1, 1});
    QADEUIManager::NavigationPanel navigation;
    navigation.backgroundImage = toolbar.AddComponent<stavo::Image>();
    navigation.backButton = ButtonIn(toolbar, "Back", {0, 0}, {0.2f, 1});
    navigation.titleLabel = Child(toolbar, "Title", {0.2f, 0}, {0.6f, 1}).AddComponent<stavo::TextLabel>();
    navigation.managerControlButton = ButtonIn(toolbar, "Pause", {0.6f, 0}, {0.8f, 1});
    navigation.pauseSprite = stavo::Sprites::Load("pause");
    navigation.playSprite = stavo::Sprites::Load("play");
    navigation.settingsButton = ButtonIn(toolbar, "Settings", {0.8f, 0}, {1, 1});

    SceneObject& selections = Child(root, "Selections", {0, 0}, {1, 0.9f});
    auto scroll = selections.AddComponent<stavo::ScrollRect>();
    // Anchored to the top edge with its pivot there, the content grows downwards as its height is
    // set.
    SceneObject& content = Child(selections, "Content", {0, 1}, {1, 1});
    auto contentRect = content.GetComponent<stavo::RectTransform>();
    contentRect->SetPivot({0.5f, 1});
    scroll->SetContent(contentRect);
    scroll->SetViewport(selections.GetComponent<stavo::RectTransform>());

    // The builder captures nothing from the fixture, which is why it creates the label through
    // Engine::Current() and not through NewObject.
    auto cell = std::make_shared<stavo::Prefab>("Cell", [](SceneObject& cellRoot) {
      auto rect = cellRoot.AddComponent<stavo::RectTransform>();
      // Cells hang from the top edge of the content, so their y positions are negative and fall
      // from one cell to the next.
      rect->SetAnchorMin({0, 1});
      rect->SetAnchorMax({1, 1});
      rect->SetPivot({0.5f, 1});
      cellRoot.AddComponent<stavo::Image>();
      auto button = cellRoot.AddComponent<stavo::Button>();
      SceneObject& labelObject = *stavo::Engine::Current().CreateObject("Label");
      labelObject.GetTransform().SetParent(&cellRoot.GetTransform(), false);
      labelObject.AddComponent<stavo::RectTransform>();
      auto label = labelObject.AddComponent<stavo::TextLabel>();
      auto qadeCell = cellRoot.AddComponent<QADECell>(label, Ref<stavo::Image>());
      // Looks the cell up again at each click and does nothing if it is gone.
      button->AddClickListener([qadeCell] {
        if (QADECell* c = qadeCell.Get()) c->OnCellSelectionButtonPushed();
      });
    });

    QADEUIManager::Panels panels;
    panels.settingsPanel = HiddenPanel(root, "SettingsPage", false);
    panels.rewardedAdPanel = HiddenPanel(root, "Rewarded", true);
    panels.rewardedAdMultiplePanel = HiddenPanel(root, "RewardedMultiple", true);
    panels.bannerAdPanel = HiddenPanel(root, "BannerPanel", true);
    panels.prestitialAdPanel = HiddenPanel(root, "Prestitial", true);
    panels.interstitialAdPanel = HiddenPanel(root, "Interstitial", true);
    panels.dynamicAdPlacementPanel = HiddenPanel(root, "DAP", true);
    panels.sharedDAPPanel = HiddenPanel(root, "SharedDAP", true);
    panels.sharedInterstitialAdPanel = HiddenPanel(root, "SharedInterstitial", true);
    panels.sharedRewardedAdPanel = HiddenPanel(root, "SharedRewarded", true);
    panels.customContentPanel = HiddenPanel(root, "CustomContent", true);
    // The form is hidden like the other pages, but it is also the parent of the two input fields
    // wired into the scene below.
    SceneObject& form = HiddenPanel(root, "CustomSlotForm", false);
    panels.customAdSlotsPanel = form;
    panels.impressionDataPanel = HiddenPanel(root, "Impression", false);
    panels.privacyDataPanel = HiddenPanel(root, "Privacy", false);
    panels.adNetworksInfoPanel = HiddenPanel(root, "Networks", false);

    // Filled by position, so the order must match the members of QADEUIManager::Scene.
    QADEUIManager::Scene scene{Child(root, "Version"),
                               Child(root, "Layout"),
                               slotTree,
                               navigation,
                               {selections, scroll, cell},
                               panels,
                               {Child(form, "Kind").AddComponent<stavo::InputField>(),
                                Child(form, "Name").AddComponent<stavo::InputField>()}};
    menu = root.AddComponent<QADEUIManager>(std::move(scene));
    // Copies the menu into the listener, so the buttons of an earlier menu keep calling that menu
    // after the field has been replaced by a new one.
    const auto bind = [this](const Ref<stavo::Button>& button, void (QADEUIManager::*handler)()) {
      button->AddClickListener([manager = menu, handler] {
        if (QADEUIManager* m = manager.Get()) (m->*handler)();
      });
    };
    bind(navigation.backButton, &QADEUIManager::OnBackButtonPressed);
    bind(navigation.managerControlButton, &QADEUIManager::OnPauseButtonPressed);
    bind(navigation.settingsButton, &QADEUIManager::OnSettingsButtonPressed);

    // The toast panel is built with the first menu only and shared by later ones.
    if (!toasts_) {
      SceneObject& toastObject = Child(canvas, "Toasts");
      SceneObject& toastPanel = Child(toastObject, "Panel");
      toasts_ = toastObject.AddComponent<UIToastManager>(
          Ref<SceneObject>(toastPanel), Child(toastPanel, "Message").AddComponent<stavo::TextLabel>());
    }
  }

  std::string Current() const { return "Menu" + std::to_string(menus_) + "/Shell/"; }

  void Open() {
    menu->ShowMenu();
    // Gives the menu time to lay out its cells before a test reads or taps them.
    Host().RunFrames(2);
  }

  // Lists the cells in the order of the content's children. Cells of the level just left may still
  // hang there until they are destroyed, so those pending are skipped. Hidden content is searched
  // too, which lets a test check that a closed menu has no cells.
  std::vector<Ref<QADECell>> Cells() const {
    std::vector<Ref<QADECell>> cells;
    for (auto* child : probe.Get(Current() + "Selections/Content", true).GetTransform().Children()) {
      if (auto cell = child->GetSceneObject().GetComponent<QADECell>(); cell && !cell->IsPendingDestroy()) {
        cells.push_back(cell);
      }
    }
    return cells;
  }
  std::vector<std::string> CellNames() const {
    std::vector<std::string> names;
    for (const auto& cell : Cells()) names.push_back(cell->PrimaryLabel()->text());
    return names;
  }
  // Taps the middle of the cell's rectangle on the screen, so the click takes the same way as a
  // finger's. If two cells share an id the first one is tapped. The frame afterwards lets the new
  // level or panel appear.
  void Tap(const std::string& name) {
    for (const auto& cell : Cells()) {
      if (cell->Id() != name) continue;
      const stavo::ScreenRect rect = stavo::ScreenRectOf(*cell->GetSceneObject().GetComponent<stavo::RectTransform>());
      probe.TapAt((rect.min + rect.max) * 0.5f);
      Host().RunFrames(1);
      return;
    }
    FAIL() << "no cell " << name;
  }
  void Back() {
    probe.Click(Current() + "Toolbar/Back");
    Host().RunFrames(1);
  }
  std::string Title() const { return probe.TextOf(Current() + "Toolbar/Title"); }
  // Looks only among active objects, so a hidden panel counts as not shown.
  bool Shown(const std::string& name) const { return probe.Exists(Current() + name); }
  // Reads hidden panels as well, since the slot is kept whether or not the panel is visible.
  std::string SlotOf(const std::string& panel) const {
    return probe.Get(Current() + panel + "/Controls", true).GetComponent<RecordingPanel>()->SlotName();
  }
  // Through the form that the add cell opens.
  void AddCustomSlot(const std::string& kind, const std::string& name) {
    // The add cell exists only on the "Custom" level, so the menu has to be there already.
    Tap("Add new custom Ad slot");
    ASSERT_TRUE(Shown("CustomSlotForm"));
    probe.Get(Current() + "CustomSlotForm/Kind").GetComponent<stavo::InputField>()->SetText(kind);
    probe.Get(Current() + "CustomSlotForm/Name").GetComponent<stavo::InputField>()->SetText(name);
    menu->OnCustomAdSlotAddButtonPressed();
    Host().RunFrames(1);
    // The form closes for a refused kind too; whether the slot was taken shows in the Valstash and
    // in the cells.
    EXPECT_FALSE(Shown("CustomSlotForm"));
  }

  stavo::testing::UiProbe probe{Host()};
  Ref<QADEManager> facade_;
  Ref<QADEUIManager> menu;
  Ref<UIToastManager> toasts_;
  // The number of menus built so far, and so also the number in the latest menu's name.
  int menus_ = 0;
};

TEST_F(MenuManagerTest, TheRootListsItsKeysWithoutIosOnesFromTheTopDownAndSizesTheContent) {
  EXPECT_FALSE(Shown("Selections"));
  Open();
  EXPECT_EQ(CellNames(), (std::vector<std::string>{"Banner", "Full screen", "Icon with video", "Unknown kind", "Custom"}));
  // The root key is part of the depth but not of the title, which is therefore empty here.
  EXPECT_EQ(menu->Depth(), std::vector<std::string>{"ad_slots"});
  EXPECT_EQ(Title(), "");
  for (const char* part : {"Version", "Layout", "Toolbar/Back", "Toolbar/Pause", "Toolbar/Settings"}) {
    EXPECT_TRUE(Shown(part)) << part;
  }

  const auto cells = Cells();
  std::vector<float> ys;
  for (const auto& cell : cells) ys.push_back(cell->GetSceneObject().GetComponent<stavo::RectTransform>()->anchoredPosition().y);
  // A cell is 64 high with a gap of 4, so each starts 68 below the last: -4, -72, -140 and so on.
  EXPECT_EQ(ys, (std::vector<float>{-4, -72, -140, -208, -276}));
  EXPECT_FLOAT_EQ(cells[0]->GetSceneObject().GetComponent<stavo::RectTransform>()->size().y, 64);
  // After five cells the next y would be -4 - 5 * 68 = -344, and 64 + 344 gives 408.
  EXPECT_FLOAT_EQ(probe.Get(Current() + "Selections/Content").GetComponent<stavo::RectTransform>()->sizeDelta().y,
                  64 + 4 + 5 * 68);  // 64 - y after the last cell
  // The "Custom" entry is set apart in blue; ordinary entries are black.
  EXPECT_EQ(cells[4]->PrimaryLabel()->color(), (stavo::Color{0, 0, 1, 1}));
  EXPECT_EQ(cells[0]->PrimaryLabel()->color(), (stavo::Color{0, 0, 0, 1}));
}

TEST_F(MenuManagerTest, TapsWalkDownToALeafWhosePanelGetsTheSlotAndBackWalksUpAndClosesAtTheRoot) {
  Open();
  Tap("Full screen");
  EXPECT_EQ(Title(), "Full screen");
  // "Rewarded_IOS" is left out on this level as well, so the filter applies below the root and to
  // a name that merely contains the letters in capitals.
  EXPECT_EQ(CellNames(), (std::vector<std::string>{"Interstitials", "Android"}));
  Tap("Interstitials");
  EXPECT_EQ(Title(), "Full screen/Interstitials");
  Tap("Level end");
  EXPECT_TRUE(Shown("Interstitial"));
  EXPECT_FALSE(Shown("Selections"));
  // The panel receives the ad_slot_name of the leaf, not the key shown in its cell.
  EXPECT_EQ(SlotOf("Interstitial"), "i12-1");
  EXPECT_FALSE(QADEUIImpressionDataManager::isBanner);

  Back();
  EXPECT_FALSE(Shown("Interstitial"));
  EXPECT_TRUE(Shown("Selections"));
  // Closing a panel leaves the level as it was; the next Back is the one that moves up.
  EXPECT_EQ(Title(), "Full screen/Interstitials");
  EXPECT_EQ(CellNames(), std::vector<std::string>{"Level end"});
  Back();
  Back();
  EXPECT_EQ(CellNames(), (std::vector<std::string>{"Banner", "Full screen", "Icon with video", "Unknown kind", "Custom"}));
  Back();
  // Back at the root removes even the root key, which closes the menu.
  EXPECT_TRUE(menu->Depth().empty());
  EXPECT_TRUE(CellNames().empty());
  for (const char* part : {"Selections", "Version", "Layout", "Toolbar/Back", "Toolbar/Pause", "Toolbar/Settings"}) {
    EXPECT_FALSE(Shown(part)) << part;
  }
  // Only the parts of the menu are hidden. Its own object stays active.
  EXPECT_TRUE(menu->GetSceneObject().ActiveInHierarchy());
}

TEST_F(MenuManagerTest, LeavesOpenThePanelsOfTheirKind) {
  Open();
  Tap("Banner");
  EXPECT_TRUE(Shown("BannerPanel"));
  EXPECT_EQ(SlotOf("BannerPanel"), "ban-1");
  // Opening a banner switches the impression panel over to banner impressions.
  EXPECT_TRUE(QADEUIImpressionDataManager::isBanner);
  Back();

  // A DAP full-screen leaf opens the shared panels of its slots and keeps the list.
  Tap("Icon with video");
  // The leaf has three slots. The DAP and RWD ones each open their shared panel, while the BAN one
  // opens nothing, as the check on BannerPanel shows.
  EXPECT_TRUE(Shown("SharedDAP"));
  EXPECT_TRUE(Shown("SharedRewarded"));
  EXPECT_FALSE(Shown("BannerPanel"));
  EXPECT_TRUE(Shown("Selections"));
  EXPECT_EQ(SlotOf("SharedDAP"), "dap-1");
  EXPECT_EQ(SlotOf("SharedRewarded"), "rwd-2");
  EXPECT_TRUE(QADEUIImpressionDataManager::isBanner);
  Back();
  EXPECT_FALSE(Shown("SharedDAP"));

  // A kind the menu does not know hides the list and opens nothing; Back brings the list back.
  Tap("Unknown kind");
  EXPECT_FALSE(Shown("Selections"));
  Back();
  EXPECT_TRUE(Shown("Selections"));
  // Five cells mean the root level again, so a single Back was enough to leave the unknown leaf.
  EXPECT_EQ(CellNames().size(), 5u);
}

TEST_F(MenuManagerTest, TheCustomLevelListsTheAddCellTheBranchAndTheStoredSlotsWhichSurviveARestart) {
  Open();
  Tap("Custom");
  EXPECT_EQ(Title(), "Custom");
  // The add cell comes first, ahead of what the tree itself has in this branch.
  EXPECT_EQ(CellNames(), (std::vector<std::string>{"Add new custom Ad slot", "Shared"}));
  EXPECT_EQ(Cells()[0]->PrimaryLabel()->color(), (stavo::Color{0, 0, 1, 1}));

  AddCustomSlot("I12", "X");
  AddCustomSlot("I12", "Y");
  // Known kinds can be refused here, and so is "ban" in lower case.
  for (const char* refused : {"RMD", "DAP", "ban"}) AddCustomSlot(refused, std::string("bad-") + refused);
  AddCustomSlot("RWD", "Shared");
  // The kind is the key and each name is appended after a colon, so adding X and then Y gives
  // ":X:Y".
  EXPECT_EQ(stavo::Valstash::GetString("I12"), ":X:Y");
  EXPECT_EQ(stavo::Valstash::GetString("RWD"), ":Shared");
  for (const char* refused : {"RMD", "DAP", "ban"}) EXPECT_FALSE(stavo::Valstash::HasKey(refused)) << refused;
  // Stored slots follow the tree's entries. The name "Shared" now appears twice, once from the
  // tree and once from the Valstash.
  EXPECT_EQ(CellNames(), (std::vector<std::string>{"Add new custom Ad slot", "Shared", "X", "Y", "Shared"}));

  // A menu made anew reads them back, and a custom cell opens the panel of its stored kind.
  BuildMenu(kSlotTree);
  Open();
  Tap("Custom");
  EXPECT_EQ(CellNames(), (std::vector<std::string>{"Add new custom Ad slot", "Shared", "X", "Y", "Shared"}));
  Tap("Y");
  EXPECT_TRUE(Shown("Interstitial"));
  EXPECT_EQ(SlotOf("Interstitial"), "Y");
  // A custom slot counts as a step in the title like a leaf of the tree.
  EXPECT_EQ(Title(), "Custom/Y");
  Back();
  Tap("Shared");  // the tree's leaf of that name is a rewarded slot, but the custom slot wins
  EXPECT_TRUE(Shown("Rewarded"));
  // The slot name tells the two apart, as both are rewarded: the tree's leaf would have given
  // "tree-shared".
  EXPECT_EQ(SlotOf("Rewarded"), "Shared");
}

TEST_F(MenuManagerTest, BackClosesTheOverlaysFirstThePrivacyPageBeforeTheSettingsPage) {
  Open();
  Tap("Full screen");
  // The three pages are opened on top of each other by calling the handlers directly, so each Back
  // below has exactly one page to close.
  menu->OnSettingsButtonPressed();
  menu->OnPrivacyDataButtonPressed();
  menu->OnImpressionDataButtonPressed();
  // The version strip is hidden while the impression page is open and returns with the first Back.
  EXPECT_FALSE(Shown("Version"));
  Back();  // impression data
  EXPECT_TRUE(Shown("Version"));
  EXPECT_FALSE(Shown("Impression"));
  EXPECT_TRUE(Shown("Privacy"));
  Back();
  EXPECT_FALSE(Shown("Privacy"));
  EXPECT_TRUE(Shown("SettingsPage"));
  Back();
  EXPECT_FALSE(Shown("SettingsPage"));
  // Opening and closing the pages did not touch the level, so only the next Back leaves "Full
  // screen".
  EXPECT_EQ(Title(), "Full screen");
  Back();
  EXPECT_EQ(Title(), "");
}

TEST_F(MenuManagerTest, WithoutARunnerPauseShowsPlayAndTheMediationDebuggerSaysThereIsNone) {
  Open();
  probe.Click(Current() + "Toolbar/Pause");
  // The button shows what a press would do next: once paused it offers play.
  EXPECT_EQ(probe.Get(Current() + "Toolbar/Pause").GetComponent<stavo::Image>()->sprite(), stavo::Sprites::Load("play"));
  EXPECT_TRUE(facade_->IsPaused());
  menu->OnMediationDebuggerButtonPressed();
  // The toast's text is read after a frame has passed.
  Host().RunFrames(1);
  EXPECT_EQ(probe.TextOf("Toasts/Panel/Message"), "This mediator does not have a mediation debugger display.");
}

TEST_F(MenuManagerTest, SessionStartsAreLoggedByTheSdksName) {
  stavo::ConsoleCapture console;
  // The handlers are static and need no menu. The message given with a successful start is not
  // part of the text looked for, whereas the error of a failed one is.
  QADEUIManager::OnSessionStartReceived(QADEConstants::SDK::helium, "ignored");
  QADEUIManager::OnSessionStartFailed(QADEConstants::SDK::gam, "no network");
  const auto texts = console.Texts();
  // An ASSERT, because the lines below index both entries.
  ASSERT_EQ(texts.size(), 2u);
  // Searches for a part of the line, so anything the log puts around it does not matter.
  EXPECT_NE(texts[0].find("helium started successfully!"), std::string::npos) << texts[0];
  EXPECT_NE(texts[1].find("gam failed to start. Error: no network"), std::string::npos) << texts[1];
}

}  // namespace
}  // namespace Qalvi::QADE::DebugMenu
