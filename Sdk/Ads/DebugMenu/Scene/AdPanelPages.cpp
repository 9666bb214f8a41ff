#include "Sdk/Ads/DebugMenu/Scene/AdPanelPages.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "Engine/UI/RectTransform.h"
#include "Sdk/Ads/DebugMenu/Scene/DebugMenuWidgets.h"

namespace Qalvi::QADE::DebugMenu::AdPanelPages {
namespace {

using stavo::Ref;
using stavo::SceneObject;
using namespace Widgets;

constexpr float kTextSize = 34;
constexpr float kRowHeight = 80;
// Below the page's title.
constexpr float kFirstRow = 100;

Ref<stavo::TextLabel> Line(SceneObject& parent, std::string name, const Place& place) {
  return Label(parent, std::move(name), place, "", kTextSize);
}

// `names.size()` buttons side by side across a row.
template <std::size_t N>
std::array<Ref<stavo::Button>, N> ButtonRow(SceneObject& page, float top, const std::array<const char*, N>& names) {
  SceneObject& row = Panel(page, std::string(names[0]) + "Row", Row(top, kRowHeight, 22));
  std::array<Ref<stavo::Button>, N> buttons;
  for (std::size_t i = 0; i < N; ++i) {
    const float from = static_cast<float>(i) / N;
    buttons[i] = Button(row, names[i], Across(from, from + 1.0f / N, 8), names[i], kTextSize);
  }
  return buttons;
}

}  // namespace

Placed<QADEUIBannerManager> Banner(SceneObject& page) {
  QADEUIBannerManager::Controls c;
  c.slotNameLabel = Line(page, "SlotName", Row(kFirstRow, 60, 30));
  c.deviceNameLabel = Line(page, "DeviceName", Row(kFirstRow + 60, 60, 30));
  SceneObject& screen = Panel(page, "ScreenSize", Row(kFirstRow + 130, 60, 30));
  c.screenWidthLabel = Line(screen, "ScreenWidth", Across(0, 0.5f));
  c.screenHeightLabel = Line(screen, "ScreenHeight", Across(0.5f, 1));
  SceneObject& banner = Panel(page, "BannerSize", Row(kFirstRow + 190, 60, 30));
  c.bannerWidthLabel = Line(banner, "BannerWidth", Across(0, 0.5f));
  c.bannerHeightLabel = Line(banner, "BannerHeight", Across(0.5f, 1));
  c.positionXInputField = CaptionedField(page, "PositionX", kFirstRow + 270, "Position X");
  c.positionYInputField = CaptionedField(page, "PositionY", kFirstRow + 360, "Position Y");
  c.adWidthInputField = CaptionedField(page, "AdWidth", kFirstRow + 450, "Ad width");
  c.adHeightInputField = CaptionedField(page, "AdHeight", kFirstRow + 540, "Ad height");
  c.heightPercentageInputField = CaptionedField(page, "HeightPercentage", kFirstRow + 630, "Height %");
  SceneObject& maxWidth = Panel(page, "MaxWidthRow", Row(kFirstRow + 720, kRowHeight, 30));
  Label(maxWidth, "Caption", Across(0, 0.42f), "Full width", kTextSize);
  c.enableMaxWidthBannerToggle =
      Switch(maxWidth, "MaxWidth", {{0.42f, 0.5f}, {0.42f, 0.5f}, {0, 0.5f}, {4, 0}, {72, 72}});
  const auto actions = ButtonRow<4>(page, kFirstRow + 830, {"Create", "Show", "Hide", "Dispose"});
  c.createButton = actions[0];
  c.showButton = actions[1];
  c.hideButton = actions[2];
  c.disposeButton = actions[3];
  c.impressionDataButton = Button(page, "ImpressionData", Row(kFirstRow + 940, kRowHeight, 30), "Impression data");

  const auto panel = page.AddComponent<QADEUIBannerManager>(c);
  OnClick(c.createButton, panel, &QADEUIBannerManager::Create);
  OnClick(c.showButton, panel, &QADEUIBannerManager::Show);
  OnClick(c.hideButton, panel, &QADEUIBannerManager::Hide);
  OnClick(c.disposeButton, panel, &QADEUIBannerManager::Dispose);
  c.enableMaxWidthBannerToggle->AddValueChangedListener([panel](bool isOn) {
    if (QADEUIBannerManager* banner = panel.Get()) banner->OnMaxWidthBannerToggled(isOn);
  });
  return {panel, c.impressionDataButton};
}

Placed<QADEUIDAPManager> DynamicAdPlacement(SceneObject& page, bool shared) {
  QADEUIDAPManager::Controls c;
  c.slotNameLabel = Line(page, "SlotName", Row(kFirstRow, 56, 30));
  c.deviceNameLabel = Line(page, "DeviceName", Row(kFirstRow + 56, 56, 30));
  c.rewardLabel = Line(page, "Reward", Row(kFirstRow + 112, 56, 30));
  const auto first = ButtonRow<3>(page, kFirstRow + 180, {"Create", "Precache", "Show"});
  const auto second = ButtonRow<3>(page, kFirstRow + 270, {"Hide", "Dispose", "Impressions"});
  c.createButton = first[0];
  c.precacheButton = first[1];
  c.showButton = first[2];
  c.hideButton = second[0];
  c.disposeButton = second[1];
  c.impressionDataButton = second[2];
  // Where the icon appears: a white square.
  SceneObject& icon = Panel(page, "IconPlace", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -(kFirstRow + 370)}, {240, 240}});
  Fill(icon, Colors::Control, false);
  c.dapReference = icon.GetComponent<stavo::RectTransform>();

  const auto panel = page.AddComponent<QADEUIDAPManager>(c, shared);
  using D = QADEUIDAPManager;
  if (shared) {
    OnClick(c.createButton, panel, &D::CreateForShared);
    OnClick(c.precacheButton, panel, &D::PrecacheForShared);
    OnClick(c.showButton, panel, &D::ShowForShared);
    OnClick(c.hideButton, panel, &D::HideForShared);
    OnClick(c.disposeButton, panel, &D::DisposeForShared);
  } else {
    OnClick(c.createButton, panel, &D::Create);
    OnClick(c.precacheButton, panel, &D::Precache);
    OnClick(c.showButton, panel, &D::Show);
    OnClick(c.hideButton, panel, &D::Hide);
    OnClick(c.disposeButton, panel, &D::Dispose);
  }
  return {panel, c.impressionDataButton};
}

Ref<QADEUICustomContentManager> CustomContent(SceneObject& page) {
  QADEUICustomContentManager::Controls c;
  c.slotNameLabel = Line(page, "SlotName", Row(kFirstRow, 60, 30));
  const auto actions = ButtonRow<3>(page, kFirstRow + 70, {"Create", "Load", "Dispose"});
  c.createButton = actions[0];
  c.loadButton = actions[1];
  c.disposeButton = actions[2];

  // The list and, over it, the picked item's JSON: both below the buttons, hidden until used.
  const Place below{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -(kFirstRow + 170) / 2}, {-40, -(kFirstRow + 170) - 20}};
  SceneObject& list = Panel(page, "LineItems", below);
  Fill(list, Colors::Page, true);
  SlotItemsPanel items;
  items.panel = list;
  items.backButton = Button(list, "Back", Row(0, kRowHeight, 10), "<", kTextSize);
  SceneObject& url = Panel(list, "UrlRow", Row(90, kRowHeight, 10));
  Label(url, "Caption", Across(0, 0.2f), "URL", kTextSize);
  items.urlInputField = Field(url, "Url", Across(0.2f, 1, 4));
  const auto urlButtons = ButtonRow<2>(list, 180, {"Handle", "Track"});
  items.scrollView = ScrollView(list, "Items", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -135}, {-20, -290}});
  items.rowTemplate = ListRow("LineItem");

  SceneObject& json = Panel(page, "LineItemJSON", below);
  Fill(json, Colors::Page, true);
  LineItemJSONPanel jsonPanel;
  jsonPanel.panel = json;
  jsonPanel.backButton = Button(json, "Back", Row(0, kRowHeight, 10), "<", kTextSize);
  jsonPanel.scrollView = ScrollView(json, "Payload", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -45}, {-20, -110}});
  jsonPanel.jsonLabel = Label(jsonPanel.scrollView->content()->GetSceneObject(), "Json",
                              {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-20, 1000}}, "", 30);
  jsonPanel.jsonLabel->SetAutoSize(false);
  jsonPanel.jsonLabel->SetWrapping(true);
  jsonPanel.jsonLabel->SetVerticalAlignment(stavo::VerticalTextAlignment::Top);

  const auto panel = page.AddComponent<QADEUICustomContentManager>(c, std::move(items), jsonPanel);
  using C = QADEUICustomContentManager;
  OnClick(c.createButton, panel, &C::Create);
  OnClick(c.loadButton, panel, &C::Load);
  OnClick(c.disposeButton, panel, &C::Dispose);
  OnClick(panel->ItemsPanel().backButton, panel, &C::SlotsItemPanelBackButtonPushed);
  OnClick(jsonPanel.backButton, panel, &C::LineItemJSONPanelBackButtonPushed);
  OnClick(urlButtons[0], panel, &C::URLHandleButtonPushed);
  OnClick(urlButtons[1], panel, &C::URLTrackButtonPushed);
  return panel;
}

}  // namespace Qalvi::QADE::DebugMenu::AdPanelPages
