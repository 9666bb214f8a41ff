// The DAP panel drives its slot's icon through the started facade over the native ad SDK stand-in:
// the buttons each action leaves on (and the shared layout's panel that never touches them), the
// reports of its slot's events, every full-screen load, the reward label fed by the credits of its
// surface, and the icon placed again after a rotation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Console.h"
#include "Sdk/Ads/DebugMenu/Commons.h"
#include "Sdk/Ads/DebugMenu/QADEUIDAPManager.h"
#include "Sdk/Ads/DebugMenu/tests/AdPanelTestSupport.h"

namespace Qalvi::QADE::DebugMenu {
namespace {

using stavo::Ref;
using stavo::SceneObject;

// The slot Open() uses unless told otherwise, and the one the raised credits name.
constexpr const char* kDapSlot = "dap_home";
// The panel derives its surface by adding a suffix to the slot name, so dap_home gives
// dap_home_surfaceName. Credits are matched against this name.
constexpr const char* kSurface = "dap_home_surfaceName";
// The order matters twice: MakePanel() assigns the controls and listeners by index, and Buttons()
// lists the enabled ones in this order.
constexpr const char* kButtons[] = {"Create", "Precache", "Show", "Hide", "Dispose"};

class DAPPanelTest : public AdPanelTest {
 protected:
  // The panel "DAP" as the scene places it: inactive until opened, its buttons bound to its actions
  // (the shared actions on a shared panel).
  void MakePanel(bool shared = false) {
    SceneObject& root = NewObject("DAP");
    root.GetTransform().SetParent(&Canvas().GetTransform(), false);
    auto rect = root.AddComponent<stavo::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    root.SetActive(false);
    QADEUIDAPManager::Controls c;
    c.slotNameLabel = Label(root, "Slot");
    std::vector<Ref<stavo::Button>> buttons;
    for (const char* name : kButtons) buttons.push_back(Button(root, name));
    c.createButton = buttons[0];
    c.precacheButton = buttons[1];
    c.showButton = buttons[2];
    c.hideButton = buttons[3];
    c.disposeButton = buttons[4];
    c.impressionDataButton = Button(root, "Impression");
    c.deviceNameLabel = Label(root, "Device");
    c.rewardLabel = Label(root, "Reward");
    // The row stands for the place of the icon in the layout. Its position moves with a rotation,
    // which the last test uses.
    c.dapReference = Row(root, "Icon").GetComponent<stavo::RectTransform>();
    // The shared flag goes to the panel itself, while the listeners below decide which set of
    // actions a click calls. The two have to agree.
    panel_ = root.AddComponent<QADEUIDAPManager>(c, shared);
    QADEUIDAPManager& panel = *panel_;
    if (shared) {
      buttons[0]->AddClickListener([&panel] { panel.CreateForShared(); });
      buttons[1]->AddClickListener([&panel] { panel.PrecacheForShared(); });
      buttons[2]->AddClickListener([&panel] { panel.ShowForShared(); });
      buttons[3]->AddClickListener([&panel] { panel.HideForShared(); });
      buttons[4]->AddClickListener([&panel] { panel.DisposeForShared(); });
    } else {
      buttons[0]->AddClickListener([&panel] { panel.Create(); });
      buttons[1]->AddClickListener([&panel] { panel.Precache(); });
      buttons[2]->AddClickListener([&panel] { panel.Show(); });
      buttons[3]->AddClickListener([&panel] { panel.Hide(); });
      buttons[4]->AddClickListener([&panel] { panel.Dispose(); });
    }
  }

  void Open(const std::string& slot = kDapSlot) {
    probe.Get("DAP", true).SetActive(true);
    panel_->SetSlotName(slot);
  }

  // Returns the names of the enabled buttons joined with commas, such as "Show,Dispose", or an
  // empty string when none is on. One comparison thus covers the five buttons, including those
  // that should be off.
  std::string Buttons() const {
    std::string on;
    for (const char* name : kButtons) {
      if (probe.Get(std::string("DAP/") + name).GetComponent<stavo::Button>()->interactable()) {
        on += on.empty() ? name : std::string(",") + name;
      }
    }
    return on;
  }

  // Clicks and lets the stand-in's answers arrive.
  void Press(const char* button) {
    probe.Click(std::string("DAP/") + button);
    StepSeconds(0.2);
  }

  Ref<QADEUIDAPManager> panel_;
};

TEST_F(DAPPanelTest, EachActionLeavesItsButtonsOnAndReportsWhatTheSdkAnswers) {
  MakePanel();
  // This has to come before opening. Otherwise the panel would make its icon by itself and the
  // first state, with only Create enabled, could not be seen.
  panel_->SetAutoCreate(false);
  Open();
  EXPECT_EQ(Buttons(), "Create");
  EXPECT_EQ(probe.TextOf("DAP/Slot"), kDapSlot);
  EXPECT_EQ(probe.TextOf("DAP/Device"), "Device Name: <linux desktop>");
  EXPECT_EQ(panel_->SurfaceName(), kSurface);

  // One row per click: the button, the buttons enabled afterwards and the toasts it caused. The
  // rows depend on their order, since each starts from the state the previous one left.
  struct Step {
    const char* button;
    const char* after;
    std::vector<std::string> toasts;
  };
  const Step steps[] = {
      {"Create", "Precache,Show", {}},
      {"Precache", "Show,Dispose", {"DAP Icon loaded."}},
      {"Show", "Hide,Dispose", {std::string("DAP Icon displayed at ") + kSurface + "."}},
      {"Hide", "Show,Dispose", {}},
      {"Dispose", "Create", {}},
  };
  for (const auto& step : steps) {
    Press(step.button);
    EXPECT_EQ(Buttons(), step.after) << step.button;
    EXPECT_EQ(Toasts(), step.toasts) << step.button;
    // Messages are cleared after each row so that the next comparison sees its own toasts alone.
    ClearMessages();
  }
  ASSERT_EQ(sdk_->CallsOf("showDAPIcon").size(), 1u);
  EXPECT_NE(sdk_->CallsOf("showDAPIcon")[0].text.find(std::string("\"") + kSurface + "\""), std::string::npos);
  EXPECT_EQ(sdk_->CallsOf("destroyDAP").size(), 1u);
  EXPECT_EQ(probe.TextOf("DAP/Reward"), "Reward: None");

  // Without an icon, Precache, Show and Hide do nothing, buttons included.
  for (const char* button : {"Precache", "Show", "Hide"}) {
    // Dispose left these buttons off, so they are switched on by hand to let the clicks through to
    // the actions.
    probe.Get(std::string("DAP/") + button).GetComponent<stavo::Button>()->SetInteractable(true);
    Press(button);
  }
  // The count is still the one from the table, so the extra Precache never reached the SDK.
  EXPECT_EQ(sdk_->CallsOf("precacheDAP").size(), 1u);
  // The three buttons stay as they were forced and Dispose stays off: an action without an icon
  // returns before it updates any of them.
  EXPECT_EQ(Buttons(), "Create,Precache,Show,Hide");
}

TEST_F(DAPPanelTest, ASharedPanelKeepsItsButtonsAndMakesTheIconOnlyWhenThereIsNone) {
  MakePanel(/*shared=*/true);
  panel_->SetAutoCreate(false);
  Open();
  // As the scene set them.
  EXPECT_EQ(Buttons(), "Create,Precache,Show,Hide,Dispose");
  // The repeated Create and the Show after Dispose are the two cases of interest: the first finds
  // an icon and makes none, the second finds none and has to make one.
  for (const char* button : {"Create", "Create", "Precache", "Show", "Hide", "Dispose", "Show"}) {
    Press(button);
    EXPECT_EQ(Buttons(), "Create,Precache,Show,Hide,Dispose") << button;
  }
  // One icon for the first Create and Precache, the second after the Dispose made by Show.
  EXPECT_EQ(sdk_->CallsOf("createDAPView").size(), 2u);
  EXPECT_EQ(sdk_->CallsOf("precacheDAP").size(), 1u);
  // One show for each of the two icons.
  EXPECT_EQ(sdk_->CallsOf("showDAPIcon").size(), 2u);
  EXPECT_EQ(sdk_->CallsOf("destroyDAP").size(), 1u);
  // The single-slot actions leave the buttons alone too.
  panel_->Create();
  panel_->Dispose();
  EXPECT_EQ(Buttons(), "Create,Precache,Show,Hide,Dispose");
}

TEST_F(DAPPanelTest, CreditsOfItsSurfaceSetTheRewardLabel) {
  MakePanel();
  Open();
  const CreditSuccessEventArgs success(kDapSlot, kSurface, "coins", "5", "until-monday", "sig");
  // The slot is the panel's own and only the surface differs, so ignoring this credit proves that
  // the surface is compared and not just the slot.
  const CreditSuccessEventArgs otherSurface(kDapSlot, "other_surfaceName", "gems", "9", "v", "s");
  const CreditFailureEventArgs failure(kDapSlot, kSurface, "E42", "not valid");

  facade_->OnCreditValidationSuccess.Raise(otherSurface);
  // The label is still empty, not "Reward: None", because nothing has written to it since the
  // panel was built.
  EXPECT_EQ(probe.TextOf("DAP/Reward"), "");
  EXPECT_TRUE(TakeDialogs().empty());

  // The capture has to exist before the events are raised, or their log lines would be missed.
  stavo::ConsoleCapture console;
  facade_->OnCreditValidationSuccess.Raise(success);
  EXPECT_EQ(probe.TextOf("DAP/Reward"), "Reward: coins = 5");
  EXPECT_EQ(panel_->CurrentReward(), std::string("coins, 5; Validity: until-monday; ValiditySignature: sig at slotname: ") +
                                         kDapSlot + " surface:" + kSurface);
  EXPECT_TRUE(Logged(console, "QADEUIDAPManager HandleCreditValidationSuccess current reward: coins, 5;"));

  facade_->OnCreditValidationFailure.Raise(failure);
  // The failure replaces the earlier reward in the label with its code and message.
  EXPECT_EQ(probe.TextOf("DAP/Reward"), "E42 - not valid");
  EXPECT_TRUE(Logged(console, "QADEUIDAPManager QADEUIDAPManager failed with error[E42,not valid"));
  // The dialogs are taken once for both credits, so this also checks their order and that the
  // other surface added none.
  EXPECT_EQ(TakeDialogs(), (std::vector<std::string>{
                               std::string("Credit Validation adSlot ") + kDapSlot + " for surface " + kSurface +
                                   " Success: coins = 5",
                               std::string("Credit Validation adSlot ") + kDapSlot + " for surface " + kSurface +
                                   " Failed: E42 - not valid"}));

  // Dispose resets the label, whether or not there is an icon to destroy.
  panel_->Dispose();
  EXPECT_EQ(probe.TextOf("DAP/Reward"), "Reward: None");
  facade_->OnCreditValidationSuccess.Raise(success);
  // The icon went with the previous Dispose, so this call has only the label to reset.
  panel_->Dispose();
  EXPECT_EQ(probe.TextOf("DAP/Reward"), "Reward: None");
}

TEST_F(DAPPanelTest, OnlyItsSlotsEventsAreReportedButEveryFullScreenLoad) {
  MakePanel();
  Open();
  facade_->CreateDAPIcon("other", -1, -1);
  // The events below all carry the same text "s", so the sender pointer is what tells the panel
  // whose event it is. The pointers stay usable only while the facade keeps the two icons.
  const DynamicAdPlacement* other = facade_->GetDAP("other").get();
  const DynamicAdPlacement* own = facade_->GetDAP(kDapSlot).get();
  Commons::ShowAutomationDialog = false;
  facade_->OnDAPIconClicked.Raise(other, DAPEventArgs(std::string("s")));
  // An event without a sender isn't taken for the panel's own.
  facade_->OnFullScreenAdClicked.Raise(nullptr, DAPEventArgs(std::string("s")));
  // The exception to the rule: a full-screen load is reported even though the other slot's icon
  // sent it.
  facade_->OnFullScreenAdLoaded.Raise(other, DAPEventArgs(std::string("s")));
  facade_->OnDAPFailedMemoryThreshold.Raise(own, DAPEventArgs(std::string("s"), std::string("render")));
  facade_->OnFullScreenAdFailedToDisplay.Raise(own, DAPEventArgs(std::string("s")));
  facade_->OnDAPIconClicked.Raise(own, DAPEventArgs(std::string("s")));
  Commons::ShowAutomationDialog = true;
  // Six events give four toasts. The other icon's click and the click without a sender are
  // missing.
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"FullScreen Ad loaded at s onLoadedDetails NULL",
                                                "DAP failed to display at s.: low memory at render",
                                                "FullScreen Ad Failed to display at s", "DAP Icon clicked at s."}));
  ClearMessages();

  // With this setting off, closing the panel keeps the icon, so the pointer to it can still be
  // used to raise events after the close.
  Commons::DestroyOnExitEnabled = false;
  probe.Get("DAP").SetActive(false);
  facade_->OnDAPIconClicked.Raise(own, DAPEventArgs(std::string("s")));
  // Even the full-screen load, reported for any sender while the panel is open, is ignored once it
  // is closed.
  facade_->OnFullScreenAdLoaded.Raise(own, DAPEventArgs(std::string("s")));
  Commons::DestroyOnExitEnabled = true;
  EXPECT_TRUE(Toasts().empty());
  EXPECT_TRUE(TakeDialogs().empty());
  EXPECT_TRUE(facade_->IsDAPExists(kDapSlot));
}

TEST_F(DAPPanelTest, ARotationPlacesTheIconAgainAndShowsItAgainOnlyWhileItShows) {
  MakePanel();
  Open();
  // No Create comes first, because this panel makes its icon on opening.
  Press("Precache");
  Press("Show");
  ASSERT_EQ(sdk_->CallsOf("showDAPIcon").size(), 1u);
  // The call's text includes where the icon is placed, so comparing it with the later call shows
  // whether the place changed.
  const std::string before = sdk_->CallsOf("showDAPIcon")[0].text;

  Rotate();
  StepSeconds(0.5);
  ASSERT_EQ(sdk_->CallsOf("showDAPIcon").size(), 2u);
  EXPECT_NE(sdk_->CallsOf("showDAPIcon")[1].text, before);  // at the icon's new place

  // A hidden icon must stay hidden through a rotation, so the number of shows stays at 2 below.
  Press("Hide");
  Rotate();
  StepSeconds(0.5);
  EXPECT_EQ(sdk_->CallsOf("showDAPIcon").size(), 2u);
  // The same icon served throughout: moving it doesn't make a new one.
  EXPECT_EQ(sdk_->CallsOf("createDAPView").size(), 1u);
}

}  // namespace
}  // namespace Qalvi::QADE::DebugMenu
