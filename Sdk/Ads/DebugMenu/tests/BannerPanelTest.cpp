// The banner panel drives its slot's banner through the started facade over the native ad SDK
// stand-in: the fields it resets to the device's size, the creation each combination of fields picks,
// the buttons each action leaves on, the rebuild a rotation makes while the banner shows, and the
// facade events it reports for its own slot only.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Console.h"
#include "Sdk/Ads/DebugMenu/Commons.h"
#include "Sdk/Ads/DebugMenu/QADEUIBannerManager.h"
#include "Sdk/Ads/DebugMenu/tests/AdPanelTestSupport.h"
#include "Sdk/Ads/Engine/AdSize.h"
#include "Sdk/Ads/Engine/BannerUtils.h"
#include "Sdk/Ads/Native/NativeBannerAd.h"

namespace Qalvi::QADE::DebugMenu {
namespace {

using stavo::Ref;
using stavo::SceneObject;

constexpr const char* kBannerSlot = "ban_home";

class BannerPanelTest : public AdPanelTest {
 protected:
  ~BannerPanelTest() override { QADEUIBannerManager::BannerPosition = BannerPosition::Bottom; }

  // The panel "Banner" as the scene places it: inactive until the menu opens it, its buttons and its
  // toggle bound to the panel's handlers.
  void MakePanel() {
    SceneObject& root = NewObject("Banner");
    root.GetTransform().SetParent(&Canvas().GetTransform(), false);
    auto rootRect = root.AddComponent<stavo::RectTransform>();
    rootRect->SetAnchorMin({0, 0});
    rootRect->SetAnchorMax({1, 1});
    rootRect->SetSizeDelta({0, 0});
    root.SetActive(false);
    QADEUIBannerManager::Controls c;
    c.slotNameLabel = Label(root, "Slot");
    c.createButton = Button(root, "Create");
    c.showButton = Button(root, "Show");
    c.hideButton = Button(root, "Hide");
    c.disposeButton = Button(root, "Dispose");
    c.impressionDataButton = Button(root, "Impression");
    c.deviceNameLabel = Label(root, "Device");
    c.screenWidthLabel = Label(root, "ScreenWidth");
    c.screenHeightLabel = Label(root, "ScreenHeight");
    c.bannerWidthLabel = Label(root, "BannerWidth");
    c.bannerHeightLabel = Label(root, "BannerHeight");
    c.positionXInputField = Field(root, "X");
    c.positionYInputField = Field(root, "Y");
    c.adWidthInputField = Field(root, "Width");
    c.adHeightInputField = Field(root, "Height");
    c.heightPercentageInputField = Field(root, "Percentage");
    c.enableMaxWidthBannerToggle = Toggle(root, "MaxWidth");
    controls_ = c;
    panel_ = root.AddComponent<QADEUIBannerManager>(c);
    c.createButton->AddClickListener([this] { panel_->Create(); });
    c.showButton->AddClickListener([this] { panel_->Show(); });
    c.hideButton->AddClickListener([this] { panel_->Hide(); });
    c.disposeButton->AddClickListener([this] { panel_->Dispose(); });
    c.enableMaxWidthBannerToggle->AddValueChangedListener([this](bool on) { panel_->OnMaxWidthBannerToggled(on); });
  }

  // As the menu opens it: shown, then given the slot (which creates the banner).
  void Open(const std::string& slot = kBannerSlot) {
    probe.Get("Banner", true).SetActive(true);
    panel_->SetSlotName(slot);
  }

  // The enabled buttons among Create, Show, Hide, Dispose.
  std::string Buttons() const {
    std::string on;
    for (const char* name : {"Create", "Show", "Hide", "Dispose"}) {
      if (probe.Get(std::string("Banner/") + name).GetComponent<stavo::Button>()->interactable()) {
        on += on.empty() ? name : std::string(",") + name;
      }
    }
    return on;
  }

  std::shared_ptr<NativeBannerAd> Banner(const std::string& slot = kBannerSlot) const {
    return std::dynamic_pointer_cast<NativeBannerAd>(facade_->GetBannerAd(slot));
  }

  void SetScreen(int width, int height, float dpi) {
    GetEngine().SetScreen({width, height, dpi});
    Host().Step();
  }

  QADEUIBannerManager::Controls controls_;
  Ref<QADEUIBannerManager> panel_;
};

TEST_F(BannerPanelTest, OpeningFillsTheDeviceSizeAndClearsTheRest) {
  struct Case {
    const char* device;
    int width, height;
    float dpi;
    const char* adWidth;
    const char* adHeight;
  };
  const Case cases[] = {
      {"phone", 1080, 1920, 420, "320", "50"},
      {"tablet in landscape", 2048, 1536, 264, "300", "250"},
      {"tablet in portrait", 1536, 2048, 264, "728", "90"},
  };
  MakePanel();
  for (const auto& c : cases) {
    SetScreen(c.width, c.height, c.dpi);
    controls_.positionXInputField->SetText("12");
    controls_.enableMaxWidthBannerToggle->SetIsOn(true);
    probe.Get("Banner", true).SetActive(false);
    probe.Get("Banner", true).SetActive(true);
    EXPECT_EQ(probe.TextOf("Banner/Width"), c.adWidth) << c.device;
    EXPECT_EQ(probe.TextOf("Banner/Height"), c.adHeight) << c.device;
    EXPECT_EQ(probe.TextOf("Banner/X"), "") << c.device;
    EXPECT_EQ(probe.TextOf("Banner/Percentage"), "") << c.device;
    EXPECT_FALSE(controls_.enableMaxWidthBannerToggle->isOn()) << c.device;
    EXPECT_TRUE(controls_.adWidthInputField->IsEnabled()) << c.device;
    EXPECT_EQ(Buttons(), "Create") << c.device;
  }
  EXPECT_EQ(probe.TextOf("Banner/Device"), "Device Name: <linux desktop>");
}

TEST_F(BannerPanelTest, CreateTakesItsSizeAndPlaceFromTheFields) {
  QADEUIBannerManager::BannerPosition = BannerPosition::Middle;
  SetScreen(540, 960, 160);  // a phone of one pixel per ad size unit
  MakePanel();
  Open();
  const AdSize fifteen = AdSize::MaxWidthWithHeight(15);
  const AdSize thirty = AdSize::MaxWidthWithHeight(30);
  // Middle of the screen: the banner's centre at the screen's.
  const auto middle = [](int width, int height) { return std::vector<int>{270 - width / 2, 480 - height / 2}; };

  struct Case {
    const char* what;
    const char *x, *y, *width, *height;
    bool maxWidth;
    const char* percentage;
    std::vector<int> expected;  // x, y, width, height
  };
  std::vector<Case> cases = {
      {"no position: the static one", "", "", "320", "50", false, "", {}},
      {"X only: Y counts as 0", "100", "", "320", "50", false, "", {100, 0, 320, 50}},
      {"both positions", "100", "200", "468", "60", false, "", {100, 200, 468, 60}},
      {"no whole number counts as empty", "1.5", "", "abc", "100", false, "", {}},
      {"full width, percentage empty", "", "", "320", "50", true, "", {}},
      {"full width at Y", "", "200", "320", "50", true, "30", {0, 200, thirty.Width, thirty.Height}},
  };
  cases[0].expected = middle(320, 50);
  cases[0].expected.insert(cases[0].expected.end(), {320, 50});
  cases[3].expected = middle(BannerUtils::GetDefaultAdSize().Width, 100);
  cases[3].expected.insert(cases[3].expected.end(), {BannerUtils::GetDefaultAdSize().Width, 100});
  cases[4].expected = middle(fifteen.Width, fifteen.Height);
  cases[4].expected.insert(cases[4].expected.end(), {fifteen.Width, fifteen.Height});

  for (const auto& c : cases) {
    controls_.enableMaxWidthBannerToggle->SetIsOn(c.maxWidth);
    controls_.positionXInputField->SetText(c.x);
    controls_.positionYInputField->SetText(c.y);
    controls_.adWidthInputField->SetText(c.width);
    controls_.adHeightInputField->SetText(c.height);
    controls_.heightPercentageInputField->SetText(c.percentage);
    panel_->Create();  // as setting the slot does; the Create button is off while a banner exists
    const auto banner = Banner();
    ASSERT_TRUE(banner) << c.what;
    EXPECT_EQ((std::vector<int>{banner->X, banner->Y, banner->BannerWidth(), banner->BannerHeight()}), c.expected)
        << c.what;
    EXPECT_EQ(probe.TextOf("Banner/BannerWidth"), "Banner Width: " + std::to_string(c.expected[2])) << c.what;
    EXPECT_EQ(Buttons(), "Show") << c.what;
  }
  EXPECT_EQ(probe.TextOf("Banner/ScreenWidth"), "Screen Width: 540");
  EXPECT_EQ(probe.TextOf("Banner/ScreenHeight"), "Screen Height: 960");
  // Each Create replaced the banner before: one banner, one view per Create, all but the last destroyed.
  EXPECT_EQ(QADEManager::BannerAds().size(), 1u);
  EXPECT_EQ(sdk_->CallsOf("createBannerView").size(), cases.size() + 1);
  EXPECT_EQ(sdk_->CallsOf("destroyBannerAd").size(), cases.size());
}

TEST_F(BannerPanelTest, TheMaxWidthToggleFillsFifteenAndLocksTheSizeAndX) {
  MakePanel();
  Open();
  probe.Click("Banner/MaxWidth");
  EXPECT_EQ(probe.TextOf("Banner/Percentage"), "15");
  probe.Type("Banner/X", "7");
  probe.Type("Banner/Y", "8");
  EXPECT_EQ(probe.TextOf("Banner/X"), "");  // taps pass a locked field by
  EXPECT_EQ(probe.TextOf("Banner/Y"), "8");
  probe.Click("Banner/MaxWidth");
  EXPECT_EQ(probe.TextOf("Banner/Percentage"), "");
  probe.Type("Banner/X", "7");
  EXPECT_EQ(probe.TextOf("Banner/X"), "7");
}

TEST_F(BannerPanelTest, EachActionLeavesItsButtonsOn) {
  MakePanel();
  panel_->SetAutoCreate(false);
  Open();
  EXPECT_FALSE(facade_->IsBannerAdExists(kBannerSlot));
  // Without a banner, Show and Hide do nothing, buttons included.
  panel_->Show();
  panel_->Hide();
  EXPECT_EQ(Buttons(), "Create");

  const std::pair<const char*, const char*> steps[] = {
      {"Create", "Show"}, {"Show", "Hide,Dispose"}, {"Hide", "Show,Dispose"}, {"Show", "Hide,Dispose"},
      {"Dispose", "Create"}};
  for (const auto& [button, after] : steps) {
    probe.Click(std::string("Banner/") + button);
    EXPECT_EQ(Buttons(), after) << "after " << button;
  }
  EXPECT_FALSE(facade_->IsBannerAdExists(kBannerSlot));
  EXPECT_EQ(sdk_->CallsOf("showBannerAd").size(), 2u);
  EXPECT_EQ(sdk_->CallsOf("hide").size(), 1u);
}

TEST_F(BannerPanelTest, ClosingDestroysTheBannerOnlyWhileDestroyOnExitIsSet) {
  MakePanel();
  for (const bool destroyOnExit : {true, false}) {
    Commons::DestroyOnExitEnabled = destroyOnExit;
    Open();
    ASSERT_TRUE(facade_->IsBannerAdExists(kBannerSlot));
    probe.Get("Banner").SetActive(false);
    EXPECT_EQ(facade_->IsBannerAdExists(kBannerSlot), !destroyOnExit);
  }
  Commons::DestroyOnExitEnabled = true;
  // The banner kept from the last close is replaced by the next Create.
  Open();
  EXPECT_EQ(sdk_->CallsOf("destroyBannerAd").size(), 2u);
}

TEST_F(BannerPanelTest, ARotationRebuildsAShowingBannerOnceAndLeavesAHiddenOne) {
  MakePanel();
  Open();
  probe.Click("Banner/Show");
  ASSERT_EQ(sdk_->CallsOf("createBannerView").size(), 1u);

  Rotate();
  StepSeconds(0.5);
  EXPECT_EQ(sdk_->CallsOf("destroyBannerAd").size(), 1u);
  EXPECT_EQ(sdk_->CallsOf("createBannerView").size(), 2u);
  EXPECT_EQ(sdk_->CallsOf("showBannerAd").size(), 2u);
  EXPECT_EQ(Buttons(), "Hide,Dispose");

  panel_->Hide();
  Rotate();
  StepSeconds(0.5);
  EXPECT_EQ(sdk_->CallsOf("createBannerView").size(), 2u);
  EXPECT_EQ(sdk_->CallsOf("showBannerAd").size(), 2u);

  // Disposing stops the watch: a later banner shown by hand is not rebuilt by the old one.
  panel_->Dispose();
  Rotate();
  StepSeconds(0.5);
  EXPECT_EQ(sdk_->CallsOf("createBannerView").size(), 2u);
}

TEST_F(BannerPanelTest, EventsOfItsOwnSlotAreReportedAndOthersIgnored) {
  MakePanel();
  Open();
  facade_->CreateBannerAd("other", BannerPosition::Top, true);
  stavo::ConsoleCapture console;
  facade_->ShowBannerAd("other");
  StepUntil([this] { return sdk_->CallsOf("showBannerAd").size() == 1; });
  StepSeconds(0.2);
  EXPECT_TRUE(TakeDialogs().empty());
  EXPECT_TRUE(Toasts().empty());

  probe.Click("Banner/Show");
  StepSeconds(0.2);
  const auto dialogs = TakeDialogs();
  ASSERT_EQ(dialogs.size(), 2u);
  EXPECT_EQ(dialogs[0].rfind("Ad Loaded.  loadedAdDetails {", 0), 0u) << dialogs[0];
  EXPECT_NE(dialogs[0].find(std::string("\"SlotName\":\"") + kBannerSlot + "\""), std::string::npos) << dialogs[0];
  EXPECT_EQ(dialogs[1], "Ad displayed.");
  EXPECT_TRUE(Logged(console, "QADEUIBannerManager: HandleAdLoaded with loadedAdDetails {"));
  EXPECT_TRUE(Logged(console, "QADEUIBannerManager: HandleOnAdDisplayed Ad displayed."));

  // The toast kinds, and the automation choice switched to toasts.
  Commons::ShowAutomationDialog = false;
  const BannerAd* banner = facade_->GetBannerAd(kBannerSlot).get();
  facade_->OnBannerAdClicked.Raise(banner, AdEventArgs());
  facade_->OnBannerAdFailedMemoryThreshold.Raise(banner, AdEventArgs(std::nullopt, std::string("load")));
  facade_->OnBannerAdFailedToDisplay.Raise(banner, AdEventArgs());
  facade_->OnBannerAdLoaded.Raise(banner, AdEventArgs());
  facade_->OnBannerAdClicked.Raise(nullptr, AdEventArgs());
  Commons::ShowAutomationDialog = true;
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"Ad clicked.", "Ad failed to display: low memory at 'load'",
                                                "Ad failed to display.", "Ad Loaded.  loadedAdDetails NULL"}));
  ClearMessages();

  // A closed panel hears nothing.
  Commons::DestroyOnExitEnabled = false;
  probe.Get("Banner").SetActive(false);
  facade_->OnBannerAdClicked.Raise(banner, AdEventArgs());
  Commons::DestroyOnExitEnabled = true;
  EXPECT_TRUE(Toasts().empty());
}

}  // namespace
}  // namespace Qalvi::QADE::DebugMenu
