#include "Sdk/Ads/DebugMenu/Scene/DebugScenePanels.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/UI/Dropdown.h"
#include "Sdk/Ads/DebugMenu/Commons.h"
#include "Sdk/Ads/DebugMenu/QADEUIInterstitialManager.h"
#include "Sdk/Ads/DebugMenu/QADEUIPrestitialManager.h"
#include "Sdk/Ads/DebugMenu/QADEUIRewardedMultipleAdSlotManager.h"
#include "Sdk/Ads/DebugMenu/QADEUIRewardedManager.h"
#include "Sdk/Ads/DebugMenu/QADEUISettingsManager.h"
#include "Sdk/Ads/DebugMenu/Scene/DebugMenuWidgets.h"

namespace Qalvi::QADE::DebugMenu::DebugScenePanels {
namespace {

using stavo::Ref;
using stavo::SceneObject;
using namespace Widgets;

constexpr float kLineHeight = 60;
constexpr float kButtonsHeight = 90;
constexpr float kFontSize = 34;
// Below the page's title.
constexpr float kFirstLine = 100;

// Lays a page out from its top down.
class Column {
 public:
  explicit Column(SceneObject& page) : page_(page) {}

  Ref<stavo::TextLabel> Line(std::string name, std::string text = "") {
    auto label = Label(page_, std::move(name), Row(Next(kLineHeight), kLineHeight, 30), std::move(text), kFontSize);
    return label;
  }
  Ref<stavo::InputField> Field(std::string name, std::string caption) {
    return CaptionedField(page_, std::move(name), Next(90), std::move(caption));
  }
  Ref<stavo::Toggle> Switch(std::string name, std::string caption) {
    SceneObject& row = Panel(page_, name + "Row", Row(Next(90), 80, 30));
    Label(row, "Caption", Across(0, 0.8f), std::move(caption), kFontSize);
    return Widgets::Switch(row, std::move(name), {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-4, 0}, {72, 72}});
  }
  Ref<stavo::Dropdown> List(std::string name, std::string caption, std::vector<std::string> options = {}) {
    SceneObject& row = Panel(page_, name + "Row", Row(Next(90), 80, 30));
    Label(row, "Caption", Across(0, 0.42f), std::move(caption), kFontSize);
    SceneObject& box = Panel(row, std::move(name), Across(0.42f, 1, 4));
    Fill(box, Colors::Control, true);
    const auto dropdown = box.AddComponent<stavo::Dropdown>();
    dropdown->SetCaptionText(Label(box, "Caption", Fill(14), "", kFontSize));
    if (!options.empty()) dropdown->AddOptions(options);
    return dropdown;
  }
  // The buttons side by side across one row, in the order named.
  std::vector<Ref<stavo::Button>> Buttons(const std::vector<std::string>& captions) {
    SceneObject& row = Panel(page_, "Buttons" + std::to_string(rows_++), Row(Next(kButtonsHeight + 20), kButtonsHeight, 30));
    std::vector<Ref<stavo::Button>> buttons;
    const float share = 1.0f / static_cast<float>(captions.size());
    for (std::size_t i = 0; i < captions.size(); ++i) {
      buttons.push_back(Button(row, captions[i], Across(share * i, share * (i + 1), 6), captions[i]));
    }
    return buttons;
  }
  // A rectangle `height` high across the page.
  SceneObject& Area(std::string name, float height) {
    return Panel(page_, std::move(name), Row(Next(height + 10), height, 30));
  }

 private:
  float Next(float height) {
    const float at = top_;
    top_ += height;
    return at;
  }

  SceneObject& page_;
  float top_ = kFirstLine;
  int rows_ = 0;
};

void Bind(const Ref<stavo::Button>& button, std::function<void()> run) { button->AddClickListener(std::move(run)); }

template <class T>
void Bind(const Ref<stavo::Button>& button, const Ref<T>& panel, void (T::*handler)()) {
  OnClick(button, panel, handler);
}

void BindImpressions(const Ref<stavo::Button>& button, const Ref<QADEUIManager>& menu) {
  OnClick(button, menu, &QADEUIManager::OnImpressionDataButtonPressed);
}

// The HUD picture of a full-screen panel, its title, subtext and dismiss button, over the column.
BrandedHudControls Hud(Column& column) {
  SceneObject& area = column.Area("BrandedHudArea", 300);
  BrandedHudControls hud;
  SceneObject& picture = Panel(area, "BrandedHud", {{0, 0}, {0, 0}, {0, 0}, {}, {300, 300}});
  hud.brandedHud = Fill(picture, stavo::Color::White(), false);
  // Drawn only once a loaded ad's picture is on it.
  hud.brandedHud->SetEnabled(false);
  hud.brandedHudTitle = Label(area, "BrandedHudTitle", {{0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {160, 0}, {-340, 0}}, "", kFontSize);
  hud.brandedHudSubtext =
      Label(area, "BrandedHudSubtext", {{0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {160, 0}, {-340, 0}}, "", 30);
  hud.dismissHudButton = Button(area, "DismissHud", {{1, 1}, {1, 1}, {1, 1}, {}, {200, 70}}, "Dismiss");
  return hud;
}

// A shared panel has half the width: its four buttons take two rows.
SingleSlotPanelControls FullScreenControls(Column& column, bool isShared) {
  SingleSlotPanelControls controls;
  controls.slotNameLabel = column.Line("SlotName");
  std::vector<Ref<stavo::Button>> buttons;
  if (isShared) {
    buttons = column.Buttons({"Create", "Precache"});
    const auto second = column.Buttons({"Show", "Dispose"});
    buttons.insert(buttons.end(), second.begin(), second.end());
  } else {
    buttons = column.Buttons({"Create", "Precache", "Show", "Dispose"});
  }
  controls.createButton = buttons[0];
  controls.precacheButton = buttons[1];
  controls.showButton = buttons[2];
  controls.disposeButton = buttons[3];
  controls.impressionDataButton = column.Buttons({"Impression data"})[0];
  return controls;
}

// Binds the four action buttons: the shared actions on a shared panel.
template <class T>
void BindFullScreen(const SingleSlotPanelControls& controls, const Ref<T>& panel, bool isShared,
                    const Ref<QADEUIManager>& menu) {
  Bind(controls.createButton, panel, isShared ? &T::CreateForShared : &T::Create);
  Bind(controls.precacheButton, panel, isShared ? &T::PrecacheForShared : &T::Precache);
  Bind(controls.showButton, panel, isShared ? &T::ShowForShared : &T::Show);
  Bind(controls.disposeButton, panel, isShared ? &T::DisposeForShared : &T::Dispose);
  BindImpressions(controls.impressionDataButton, menu);
}

template <class T>
void BindDismiss(const BrandedHudControls& hud, const Ref<T>& panel) {
  Bind(hud.dismissHudButton, [panel] {
    if (const T* shown = panel.Get()) shown->DismissBrandedHUD();
  });
}

}  // namespace

void Rewarded(SceneObject& page, const Ref<QADEUIManager>& menu, bool isShared) {
  Column column(page);
  const SingleSlotPanelControls controls = FullScreenControls(column, isShared);
  const auto reward = column.Line("Reward", "Reward: None");
  const BrandedHudControls hud = Hud(column);
  const auto panel = page.AddComponent<QADEUIRewardedManager>(controls, hud, reward, isShared);
  BindFullScreen(controls, panel, isShared, menu);
  BindDismiss(hud, panel);
}

void Interstitial(SceneObject& page, const Ref<QADEUIManager>& menu, bool isShared) {
  Column column(page);
  const SingleSlotPanelControls controls = FullScreenControls(column, isShared);
  const BrandedHudControls hud = Hud(column);
  const auto panel = page.AddComponent<QADEUIInterstitialManager>(controls, hud, isShared);
  BindFullScreen(controls, panel, isShared, menu);
  BindDismiss(hud, panel);
}

void Prestitial(SceneObject& page, const Ref<QADEUIManager>& menu) {
  Column column(page);
  const SingleSlotPanelControls controls = FullScreenControls(column, false);
  const auto panel = page.AddComponent<QADEUIPrestitialManager>(controls);
  using P = QADEUIPrestitialManager;
  Bind(controls.createButton, panel, &P::Create);
  Bind(controls.precacheButton, panel, &P::Precache);
  Bind(controls.showButton, panel, &P::Show);
  Bind(controls.disposeButton, panel, &P::Dispose);
  BindImpressions(controls.impressionDataButton, menu);
}

void RewardedMultiple(SceneObject& page) {
  constexpr int kRows = 3;
  Column column(page);
  const auto reward = column.Line("Reward");
  std::vector<AdSlotUI> rows;
  for (int i = 0; i < kRows; ++i) {
    AdSlotUI row;
    row.adSlotLabel = column.Line("Slot" + std::to_string(i));
    const auto buttons = column.Buttons({"Create", "Precache", "Show", "Dispose"});
    row.createButton = buttons[0];
    row.precacheButton = buttons[1];
    row.showButton = buttons[2];
    row.disposeButton = buttons[3];
    rows.push_back(row);
  }
  const auto panel = page.AddComponent<QADEUIRewardedMultipleAdSlotManager>(reward, rows);
  using M = QADEUIRewardedMultipleAdSlotManager;
  for (int i = 0; i < kRows; ++i) {
    const std::pair<const Ref<stavo::Button>*, void (M::*)(int)> actions[] = {
        {&rows[i].createButton, &M::CreateRewardAd},
        {&rows[i].precacheButton, &M::PrecacheRewardAd},
        {&rows[i].showButton, &M::ShowRewardedAd},
        {&rows[i].disposeButton, &M::DisposeRewardedAd},
    };
    for (const auto& action : actions) {
      Bind(*action.first, [panel, handler = action.second, i] {
        if (M* shown = panel.Get()) (shown->*handler)(i);
      });
    }
  }
}

void Settings(SceneObject& page) {
  Column column(page);
  QADEUISettingsManager::Controls controls;
  controls.qapEnvironmentDropdown = column.List("Environment", "Environment");
  controls.mediatorDropdown = column.List("Mediator", "Default mediator");
  // The banner panel's position for its next banner, in the order of BannerPosition; not stored.
  const auto bannerLocation = column.List(
      "BannerLocation", "Banner location",
      {"Bottom", "Top", "Middle", "TopLeft", "TopRight", "BottomLeft", "BottomRight", "Unset"});
  controls.developmentModeToggle = column.Switch("DevelopmentMode", "Development mode");
  controls.continueLoadingI12Toggle = column.Switch("ContinueLoadingI12", "Continue loading interstitials");
  controls.automatedInAppPurchaseTrackingEnabledToggle =
      column.Switch("PurchaseTracking", "Automated in-app purchase tracking");
  controls.automationDialogEnabledToggle = column.Switch("AutomationDialog", "Automation messages as dialogs");
  controls.useSafeAreaOnlyForBannersToggle = column.Switch("SafeAreaBanners", "Banners inside the safe area");
  controls.networksTestModeEnabledToggle = column.Switch("NetworksTestMode", "Networks test mode");
  controls.qadeSDKEnabledToggle = column.Switch("QadeSDK", "Ad engine SDK enabled");
  controls.implementationExperimentationEnabledToggle =
      column.Switch("Experimentation", "Implementation experimentation");
  controls.destroyOnExitToggle = column.Switch("DestroyOnExit", "Destroy ads when a panel closes");
  controls.limitedLoginEnabledToggle = column.Switch("LimitedLogin", "Limited login");

  // The page leaves this switch as the scene sets it: as the flag starts.
  controls.destroyOnExitToggle->SetIsOnWithoutNotify(Commons::DestroyOnExitEnabled);
  const auto settings = page.AddComponent<QADEUISettingsManager>(controls);

  using S = QADEUISettingsManager;
  const auto list = [&settings](const Ref<stavo::Dropdown>& dropdown, void (S::*handler)(const stavo::Dropdown&)) {
    dropdown->AddValueChangedListener([settings, dropdown, handler](int) {
      S* page = settings.Get();
      const stavo::Dropdown* shown = dropdown.Get();
      if (page && shown) (page->*handler)(*shown);
    });
  };
  list(controls.qapEnvironmentDropdown, &S::OnSettingsEnvironmentSelected);
  list(controls.mediatorDropdown, &S::OnMediatorSelected);
  list(bannerLocation, &S::OnSettingsBannerLocationSelected);
  const std::pair<const Ref<stavo::Toggle>*, void (S::*)(bool)> switches[] = {
      {&controls.developmentModeToggle, &S::OnDevelopmentModeToggle},
      {&controls.continueLoadingI12Toggle, &S::OnContinueLoadingI12Toggle},
      {&controls.automatedInAppPurchaseTrackingEnabledToggle, &S::OnAutomatedInAppPurchaseTrackingEnabledToggle},
      {&controls.automationDialogEnabledToggle, &S::OnAutomationDialogEnabledToggle},
      {&controls.useSafeAreaOnlyForBannersToggle, &S::OnSettingsUseSafeAreaOnlyForBannerToggle},
      {&controls.networksTestModeEnabledToggle, &S::OnNetworksTestModeEnabledToggle},
      {&controls.qadeSDKEnabledToggle, &S::OnSettingsQadeSDKEnabledToggle},
      {&controls.implementationExperimentationEnabledToggle, &S::OnSettingsImplementationExperimentationEnabledToggle},
      {&controls.destroyOnExitToggle, &S::OnSettingsDestroyOnExitToggle},
      {&controls.limitedLoginEnabledToggle, &S::OnSettingsLimitedLoginEnabledToggle},
  };
  for (const auto& entry : switches) {
    (*entry.first)->AddValueChangedListener([settings, handler = entry.second](bool isOn) {
      if (S* page = settings.Get()) (page->*handler)(isOn);
    });
  }
}

}  // namespace Qalvi::QADE::DebugMenu::DebugScenePanels
