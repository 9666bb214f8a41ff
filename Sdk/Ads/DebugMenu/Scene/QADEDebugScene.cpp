/*
 * Assembles the whole menu in code, top down: a canvas, the menu object under it, then the
 * toolbar, list, pages and version strip that the menu's manager is handed in one scene
 * description. Pages come first as empty hidden shells, because the manager needs references to
 * them, and most of their controls come after it, because their buttons bind to it. The
 * impression, privacy and network pages are complete at once, each with its own component on the
 * page object. Last come the toast and dialog objects, and the shell is switched off until
 * something calls ShowMenu.
 */
#include "Sdk/Ads/DebugMenu/Scene/QADEDebugScene.h"

#include <memory>
#include <string>
#include <utility>

#include "Engine/Rendering/Sprites.h"
#include "Engine/UI/EventSystemTemplate.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/StandInBannerScreen.h"
#include "Sdk/Ads/DebugMenu/QADEPlayerIdManager.h"
#include "Sdk/Ads/DebugMenu/QADEUIAdNetworksInfoManager.h"
#include "Sdk/Ads/DebugMenu/QADEUIImpressionDataManager.h"
#include "Sdk/Ads/DebugMenu/QADEUIPrivacyDataManager.h"
#include "Sdk/Ads/DebugMenu/QADEUIVersionLabel.h"
#include "Sdk/Ads/DebugMenu/Scene/AdPanelPages.h"
#include "Sdk/Ads/DebugMenu/Scene/DebugMenuWidgets.h"
#include "Sdk/Ads/DebugMenu/Scene/DebugScenePanels.h"
#include "Sdk/Ads/DebugMenu/UIDialogManager.h"
#include "Sdk/Ads/DebugMenu/UIToastManager.h"

namespace Qalvi::QADE::DebugMenu::QADEDebugScene {
namespace {

using stavo::Ref;
using stavo::SceneObject;
using namespace Widgets;

// Under the stand-in's banners (and its full-screen ads above them).
constexpr int kSortingOrder = stavo::StandInBannerScreen::kSortingOrder - 1;
// The toolbar and the page-button row stack from the top edge, 150 + 110 = 260 units. Body and
// Build both read these heights, so a change here moves the pages along with the bars.
constexpr float kToolbarHeight = 150;
constexpr float kPageButtonsHeight = 110;
// Must hold the strip's three text rows, the last of which ends at 126 + 56 = 182.
constexpr float kVersionHeight = 190;
constexpr float kTitleSize = 44;

// Where the list, the ad panels and the pages lie: between the toolbar's two rows and the version strip.
Place Body() {
  const float top = kToolbarHeight + kPageButtonsHeight;
  // The area stretches with its parent, less 260 at the top and 190 at the bottom: the height
  // shrinks by 450 and the centre moves by (190 - 260) / 2 = -35. The half difference keeps each
  // edge exactly on its bar.
  return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, (kVersionHeight - top) / 2}, {0, -top - kVersionHeight}};
}

// A page or panel, over the body unless placed elsewhere, hidden, with its title at the top.
SceneObject& Page(SceneObject& menu, std::string name, std::string title, const Place& place = Body()) {
  // The title takes the band from 10 to 80, so callers place their first row at 100 or lower.
  SceneObject& page = Panel(menu, std::move(name), place);
  Fill(page, Colors::Page, true);
  Label(page, "Title", Row(10, 70, 30), std::move(title), kTitleSize);
  page.SetActive(false);
  return page;
}

// Sits in the title band's right corner. It comes back unbound, since the component that handles
// the click is usually added to the page after its fields.
Ref<stavo::Button> CloseButton(SceneObject& page) {
  return Button(page, "Close", {{1, 1}, {1, 1}, {1, 1}, {-30, -10}, {200, 70}}, "Close");
}

// Takes the version panel because its component is constructed with it, so the strip has to be
// built before this page.
Ref<SceneObject> ImpressionPage(SceneObject& menu, const Ref<SceneObject>& versionPanel) {
  SceneObject& page = Page(menu, "ImpressionData", "Impression data");
  float top = 100;
  // Each call takes the next row, as top is captured by reference and grows by 90. The order of
  // the calls below is therefore the order on the page: the first field lies at 100, the twelfth,
  // the currency, at 100 + 11 * 90 = 1090.
  const auto field = [&](std::string name, std::string caption) {
    const auto made = CaptionedField(page, std::move(name), top, std::move(caption));
    top += 90;
    return made;
  };
  QADEUIImpressionDataManager::Fields fields;
  fields.impressionIdInputField = field("ImpressionId", "Impression id");
  fields.slotNameInputField = field("SlotName", "Slot name");
  fields.slotTypeInputField = field("SlotType", "Slot type");
  fields.creativeTypeInputField = field("CreativeType", "Creative type");
  fields.lineItemInputField = field("LineItem", "Line item");
  fields.creativeIdInputField = field("CreativeId", "Creative id");
  fields.providerIdInputField = field("ProviderId", "Provider id");
  fields.networkInputField = field("Network", "Network");
  fields.attemptDateInputField = field("AttemptDate", "Attempt date");
  fields.adGroupIdInputField = field("AdGroupId", "Ad group id");
  fields.revenueInputField = field("Revenue", "Revenue");
  fields.currencyTypeInputField = field("CurrencyType", "Currency");
  const auto manager =
      page.AddComponent<QADEUIImpressionDataManager>(versionPanel, fields, ImpressionDataPanel{Ref<SceneObject>(page)});
  OnClick(CloseButton(page), manager, &QADEUIImpressionDataManager::CloseButtonClicked);
  return page;
}

// The fields are made first, the component is constructed with them, and only then are the switch
// and buttons bound to that component.
Ref<SceneObject> PrivacyPage(SceneObject& menu) {
  SceneObject& page = Page(menu, "PrivacyData", "Privacy data");
  QADEUIPrivacyDataManager::Fields fields;
  fields.isSubjectToGDPR = CaptionedField(page, "SubjectToGDPR", 100, "Subject to GDPR");
  fields.isGDPRConsent = CaptionedField(page, "GDPRConsent", 190, "GDPR consent");
  fields.isCCPAConsent = CaptionedField(page, "CCPAConsent", 280, "CCPA consent");
  SceneObject& passiveRow = Panel(page, "PassiveModeRow", Row(370, 80, 30));
  Label(passiveRow, "Caption", Across(0, 0.42f), "CMP passive mode", 34);
  fields.passiveModeToggle = Switch(passiveRow, "PassiveMode", {{0.42f, 0.5f}, {0.42f, 0.5f}, {0, 0.5f}, {4, 0}, {72, 72}});
  const auto manager = page.AddComponent<QADEUIPrivacyDataManager>(fields, PrivacyDataPanel{Ref<SceneObject>(page)});
  // The new value is dropped because the handler takes no argument. The listener holds a Ref and
  // looks it up at each change, so a switch that outlives the component calls nothing.
  fields.passiveModeToggle->AddValueChangedListener([manager](bool) {
    if (QADEUIPrivacyDataManager* privacy = manager.Get()) privacy->OnConsentManagementPassiveModeToggled();
  });
  using P = QADEUIPrivacyDataManager;
  // The four handlers share one signature, so a further action needs only a row in this table.
  const std::pair<const char*, void (P::*)()> actions[] = {
      {"Show consent dialog", &P::OnShowConsentSettingsDialog},
      {"Ready to collect consent", &P::OnSignalReadyToCollectConsent},
      {"Ready to apply consent", &P::OnSignalReadyToApplyConsent},
      {"Not subject to GDPR", &P::OnSignalNotSubjectToGdpr},
  };
  // The switch row ends at 370 + 80 = 450. The buttons follow at 480, 590, 700 and 810, each 90
  // high with a gap of 20.
  float top = 480;
  for (const auto& [caption, handler] : actions) {
    // The caption doubles as the button's object name, so captions should stay distinct within the
    // page.
    OnClick(Button(page, caption, Row(top, 90, 30), caption), manager, handler);
    top += 110;
  }
  OnClick(CloseButton(page), manager, &P::OnClose);
  return page;
}

Ref<SceneObject> NetworksPage(SceneObject& menu) {
  SceneObject& page = Page(menu, "AdNetworks", "Ad networks");
  // Makes a row with a fixed caption at the left and returns the empty value label beside it. The
  // row's name is built from name before the label takes it by move, so those two steps can't be
  // swapped.
  const auto line = [&page](std::string name, float top, float height, std::string caption) {
    SceneObject& row = Panel(page, name + "Row", Row(top, height, 30));
    Label(row, "Caption", {{0, 1}, {0.42f, 1}, {0.5f, 1}, {}, {0, 60}}, std::move(caption), 34);
    // The value is 24 shorter than its row and 12 lower, which puts the whole gap at the top: in
    // the 480-high networks row it is 456 high and reaches the row's bottom edge.
    const auto value = Label(row, std::move(name), {{0.42f, 0}, {1, 1}, {0.5f, 0.5f}, {0, -12}, {0, -24}}, "", 34);
    // These values can run to several lines, so the text keeps its size of 34 and starts at the
    // top, beside the caption.
    value->SetAutoSize(false);
    value->SetVerticalAlignment(stavo::VerticalTextAlignment::Top);
    return value;
  };
  // Braced initialisers run left to right, so the rows are created in reading order. They must
  // match the order of the members in Fields.
  QADEUIAdNetworksInfoManager::Fields fields{line("Mediator", 100, 80, "Mediator"),
                                             line("Duration", 190, 80, "Start duration"),
                                             line("Networks", 280, 480, "Networks"),
                                             line("Ulm", 770, 300, "ULM assignments")};
  const auto manager = page.AddComponent<QADEUIAdNetworksInfoManager>(fields, AdNetworksInfoPanel{Ref<SceneObject>(page)});
  OnClick(CloseButton(page), manager, &QADEUIAdNetworksInfoManager::CloseButtonClicked);
  return page;
}

Ref<SceneObject> VersionStrip(SceneObject& menu) {
  SceneObject& strip = Panel(menu, "Version", {{0, 0}, {1, 0}, {0.5f, 0}, {}, {0, kVersionHeight}});
  Fill(strip, Colors::Bar, true);
  const auto version = Label(strip, "EngineVersion", Row(10, 56, 30), "", 32, Colors::OnBar);
  // This component goes on the label's own object, whereas the id component sits on the strip and
  // is given its two labels.
  version->GetSceneObject().AddComponent<QADEUIVersionLabel>();
  const auto playerId = Label(strip, "PlayerId", Row(70, 56, 30), "", 32, Colors::OnBar);
  const auto anonymousQid = Label(strip, "AnonymousQid", Row(126, 56, 30), "", 32, Colors::OnBar);
  strip.AddComponent<QADEPlayerIdManager>(playerId, anonymousQid);
  return strip;
}

// Each manager sits on an outer object that stays active and toggles only the inner panel. Both
// managers show messages only while their own object is active in the hierarchy, so one placed on
// the panel it hides would switch itself off and then merely queue.
void Messages(SceneObject& canvas) {
  // The toast floats 30 above the version strip, its lower edge at 190 + 30 = 220.
  SceneObject& toasts = Panel(canvas, "Toasts", {{0, 0}, {1, 0}, {0.5f, 0}, {0, kVersionHeight + 30}, {-80, 130}});
  SceneObject& toastPanel = Panel(toasts, "Panel", Fill());
  Fill(toastPanel, Colors::Bar.WithAlpha(0.9f), false);
  const auto toastText = Label(toastPanel, "Message", Fill(16), "", 34, Colors::OnBar,
                               stavo::HorizontalTextAlignment::Center);
  toasts.AddComponent<UIToastManager>(Ref<SceneObject>(toastPanel), toastText);

  SceneObject& dialogs = Panel(canvas, "Dialogs", Fill());
  SceneObject& dialogPanel = Panel(dialogs, "Panel", Fill());
  Fill(dialogPanel, Colors::Bar.WithAlpha(0.6f), true);
  SceneObject& box = Panel(dialogPanel, "Box", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {900, 640}});
  Fill(box, Colors::Control, true);
  // In the 900 by 640 box the text gets 840 by 460, from 30 below the top to 150 above the bottom.
  // The OK button ends at 30 + 90 = 120, which leaves 30 between them.
  const auto dialogText = Label(box, "Message", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 60}, {-60, -180}}, "", 34,
                                Colors::Ink, stavo::HorizontalTextAlignment::Center);
  dialogText->SetAutoSize(false);
  const auto ok = Button(box, "Ok", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 30}, {240, 90}}, "OK");
  dialogs.AddComponent<UIDialogManager>(Ref<SceneObject>(dialogPanel), dialogText, ok);
}

}  // namespace

// The steps depend on each other: shells before the manager, the manager before the bindings, and
// hiding at the end.
Ref<QADEUIManager> Build(stavo::Engine& engine) {
  stavo::EventSystemTemplate::EnsureCurrent(engine.GetWorld());

  SceneObject& canvas = Canvas(*engine.CreateObject(std::string(SceneName)), kSortingOrder);
  SceneObject& menu = Panel(canvas, "Menu", Fill());

  // The backdrop and the page buttons share this parent, so a single SetActive hides or shows
  // both.
  SceneObject& layout = Panel(menu, "Layout", Fill());
  Fill(layout, Colors::Page, true);
  SceneObject& pageButtons = Panel(layout, "PageButtons", Row(kToolbarHeight, kPageButtonsHeight, 10));

  SceneObject& toolbar = Panel(menu, "Toolbar", Row(0, kToolbarHeight));
  QADEUIManager::NavigationPanel navigation;
  navigation.backgroundImage = Fill(toolbar, Colors::Bar, true);
  navigation.backButton = GlyphButton(toolbar, "Back", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {30, 0}, {96, 96}}, "back");
  navigation.titleLabel = Label(toolbar, "Title", Across(0.14f, 0.74f), "", kTitleSize, Colors::OnBar,
                                stavo::HorizontalTextAlignment::Center);
  navigation.pauseSprite = stavo::Sprites::Load("pause");
  navigation.playSprite = stavo::Sprites::Load("play");
  // Stands left of the settings button: 30 margin + 96 width + 30 gap = 156 from the right edge.
  navigation.managerControlButton =
      GlyphButton(toolbar, "Pause", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-156, 0}, {96, 96}}, "pause");
  navigation.settingsButton =
      GlyphButton(toolbar, "Settings", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-30, 0}, {96, 96}}, "gear");

  QADEUIManager::SelectionsPanel selections;
  selections.scrollRect = ScrollView(menu, "Selections", Body());
  selections.panel = selections.scrollRect->GetSceneObject();
  selections.cellBranchTemplate = std::make_shared<const stavo::Prefab>(ListRow("Cell"));

  const Ref<SceneObject> versionPanel = VersionStrip(menu);

  // These pages hold only a title for now; their controls are added further down, once there is a
  // manager to bind to.
  QADEUIManager::Panels panels;
  panels.bannerAdPanel = Page(menu, "BannerAd", "Banner");
  panels.dynamicAdPlacementPanel = Page(menu, "DynamicAdPlacement", "Dynamic ad placement");
  panels.customContentPanel = Page(menu, "CustomContent", "Custom content");
  panels.interstitialAdPanel = Page(menu, "InterstitialAd", "Interstitial");
  panels.prestitialAdPanel = Page(menu, "PrestitialAd", "Prestitial");
  panels.rewardedAdPanel = Page(menu, "RewardedAd", "Rewarded");
  panels.rewardedAdMultiplePanel = Page(menu, "RewardedAdMultiple", "Rewarded, several slots");
  // A DAP's full-screen leaf opens its shared panels side by side over the (emptied) list.
  SceneObject& shared = Panel(menu, "SharedPanels", Body());
  // Each half loses 20 in width and height, a margin of 10 on every side. The shared interstitial
  // and rewarded panels use the same right half, so one would cover the other if both were active.
  const Place left{{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {}, {-20, -20}};
  const Place right{{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-20, -20}};
  panels.sharedDAPPanel = Page(shared, "SharedDAP", "DAP", left);
  panels.sharedInterstitialAdPanel = Page(shared, "SharedInterstitial", "Interstitial", right);
  panels.sharedRewardedAdPanel = Page(shared, "SharedRewarded", "Rewarded", right);

  SceneObject& form = Page(menu, "CustomAdSlot", "Add a custom ad slot");
  panels.customAdSlotsPanel = form;
  QADEUIManager::CustomAdSlotForm customSlotForm{CaptionedField(form, "Kind", 100, "Kind (BAN PRE I12 RWD CC)"),
                                                CaptionedField(form, "Name", 190, "Slot name")};
  const auto add = Button(form, "Add", Row(300, 90, 30), "Add");

  panels.settingsPanel = Page(menu, "SettingsPage", "Settings");
  panels.impressionDataPanel = ImpressionPage(menu, versionPanel);
  panels.privacyDataPanel = PrivacyPage(menu);
  panels.adNetworksInfoPanel = NetworksPage(menu);

  // The member order here must follow Scene's. The navigation and panels are passed without a move
  // because they are read again below.
  QADEUIManager::Scene scene{versionPanel,
                             Ref<SceneObject>(layout),
                             engine.GetResources().LoadText(SlotTreeAsset),
                             navigation,
                             selections,
                             panels,
                             customSlotForm};
  const auto manager = menu.AddComponent<QADEUIManager>(std::move(scene));

  OnClick(navigation.backButton, manager, &QADEUIManager::OnBackButtonPressed);
  OnClick(navigation.managerControlButton, manager, &QADEUIManager::OnPauseButtonPressed);
  OnClick(navigation.settingsButton, manager, &QADEUIManager::OnSettingsButtonPressed);
  OnClick(add, manager, &QADEUIManager::OnCustomAdSlotAddButtonPressed);
  const std::pair<const char*, void (QADEUIManager::*)()> pageButtonHandlers[] = {
      {"Impressions", &QADEUIManager::OnImpressionDataButtonPressed},
      {"Privacy", &QADEUIManager::OnPrivacyDataButtonPressed},
      {"Networks", &QADEUIManager::OnAdNetworksInfoButtonPressed},
      {"Debugger", &QADEUIManager::OnMediationDebuggerButtonPressed},
  };
  // Each button takes a quarter of the row, starting at 0, 0.25, 0.5 and 0.75. A fifth entry would
  // start past the right edge unless the step shrinks.
  float from = 0;
  for (const auto& [caption, handler] : pageButtonHandlers) {
    OnClick(Button(pageButtons, caption, Across(from, from + 0.25f, 8), caption), manager, handler);
    from += 0.25f;
  }

  // Evaluating this list is what fills the three pages; the loop then binds the button each one
  // returned.
  for (const auto& button :
       {AdPanelPages::Banner(*panels.bannerAdPanel).impressionDataButton,
        AdPanelPages::DynamicAdPlacement(*panels.dynamicAdPlacementPanel, false).impressionDataButton,
        AdPanelPages::DynamicAdPlacement(*panels.sharedDAPPanel, true).impressionDataButton}) {
    OnClick(button, manager, &QADEUIManager::OnImpressionDataButtonPressed);
  }
  AdPanelPages::CustomContent(*panels.customContentPanel);
  // The last argument marks the shared variant, whose action buttons keep their interactivity
  // whatever the panel's state.
  DebugScenePanels::Interstitial(*panels.interstitialAdPanel, manager, false);
  DebugScenePanels::Interstitial(*panels.sharedInterstitialAdPanel, manager, true);
  DebugScenePanels::Prestitial(*panels.prestitialAdPanel, manager);
  DebugScenePanels::Rewarded(*panels.rewardedAdPanel, manager, false);
  DebugScenePanels::Rewarded(*panels.sharedRewardedAdPanel, manager, true);
  DebugScenePanels::RewardedMultiple(*panels.rewardedAdMultiplePanel);
  DebugScenePanels::Settings(*panels.settingsPanel);

  Messages(canvas);
  // Closed: nothing drawn, no touch taken.
  layout.SetActive(false);
  // The parts are hidden one by one, and the menu object stays active because it carries the
  // manager. The pages were already hidden when made.
  versionPanel->SetActive(false);
  for (const auto& button : {navigation.backButton, navigation.managerControlButton, navigation.settingsButton}) {
    button->GetSceneObject().SetActive(false);
  }
  // Only the image and the title are disabled, so the toolbar object itself stays active.
  navigation.backgroundImage->SetEnabled(false);
  navigation.titleLabel->SetEnabled(false);
  return manager;
}

void Register(stavo::SceneRegistry& scenes) {
  // Nothing is built at registration: each run of this callback builds a new menu and opens it.
  scenes.Register(std::string(SceneName), [](stavo::Engine& engine) { Build(engine)->ShowMenu(); });
}

}  // namespace Qalvi::QADE::DebugMenu::QADEDebugScene
