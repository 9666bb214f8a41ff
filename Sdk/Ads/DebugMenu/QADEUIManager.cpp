/*
 * Walks the ad configuration as a menu of levels and opens the panel for the slot that is picked.
 * depth_ is the path of chosen keys from ROOT_KEY down; GetDataForDepth resolves it against
 * config_, and ConstructSelectionPanelCells either lists that level's names as cells or, at an
 * entry with a "type", opens its ad panels. A selected cell pushes a key and the back button pops
 * one, and both then rebuild the list. Awake must load config_ and customConfig_ first, and
 * PresentSelectionsPanel must set the root before a cell can be chosen.
 */
#include "Sdk/Ads/DebugMenu/QADEUIManager.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "Engine/Host/Engine.h"
#include "Sdk/Ads/DebugMenu/IQADEAdPanel.h"
#include "Sdk/Ads/DebugMenu/QADECustomAdSlots.h"
#include "Sdk/Ads/DebugMenu/QADEUIImpressionDataManager.h"
#include "Sdk/Ads/DebugMenu/UIToastManager.h"
#include "Sdk/Ads/Engine/AdJson.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Integration/QADEManager.h"

namespace Qalvi::QADE::DebugMenu {
namespace {

using Core::Util::LooseListPtr;
using Core::Util::LooseMapPtr;

constexpr stavo::Color kSpecialCellColor{0, 0, 1, 1};
constexpr stavo::Color kCellColor{0, 0, 0, 1};
constexpr std::string_view kNoMediationDebugger = "This mediator does not have a mediation debugger display.";

void SetShown(const stavo::Ref<stavo::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

bool IsShown(const stavo::Ref<stavo::SceneObject>& object) { return object && object->ActiveSelf(); }

void Toggle(const stavo::Ref<stavo::SceneObject>& object) {
  if (object) object->SetActive(!object->ActiveSelf());
}

template <class T>
void EnableComponent(const stavo::Ref<T>& component, bool enabled) {
  if (component) component->SetEnabled(enabled);
}

void SetShown(const stavo::Ref<stavo::Button>& button, bool shown) {
  if (button) button->GetSceneObject().SetActive(shown);
}

// Matches the letters anywhere in the name and in any case, so "iOS Banner" counts. The unsigned
// char parameter matters: std::tolower is undefined for negative values, which a plain char can
// hold.
bool ContainsIos(std::string_view key) {
  std::string lower(key);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find("ios") != std::string::npos;
}

// Gives null when the map, the key or the expected type is missing. The pointer leads into the
// map, so the caller must keep the map alive while using it.
template <class T>
const T* Member(const LooseMapPtr& object, const std::string& key) {
  if (!object) return nullptr;
  const sys::Object* value = object->Find(key);
  return value ? value->As<T>() : nullptr;
}

// Copies the text out, so the result doesn't depend on the map. A member that isn't text counts as
// absent.
std::optional<std::string> TextMember(const LooseMapPtr& object, const std::string& key) {
  const auto* text = Member<std::string>(object, key);
  return text ? std::optional<std::string>(*text) : std::nullopt;
}

// Shows the panel and hands the ad panel under it the slot, which creates the ad when the panel
// auto-creates.
void OpenPanel(const stavo::Ref<stavo::SceneObject>& panel, const std::optional<std::string>& slotName) {
  if (!panel) return;
  panel->SetActive(true);
  // An entry without a slot name still opens its panel, with an empty name.
  if (auto adPanel = panel->GetComponentInChildren<IQADEAdPanel>(true)) adPanel->SetSlotName(slotName.value_or(""));
}

}  // namespace

void QADEUIManager::Awake() {
  config_ = AdJson::ReadObject(scene_.configJSONFile);
  SetShown(scene_.selectionsPanel.panel, false);
  fetchCustomConfigData();
}

void QADEUIManager::fetchCustomConfigData() {
  // Load gives the name first and the kind second, while QADECustomAdSlots::Append takes the kind
  // first.
  for (const auto& [name, kind] : QADECustomAdSlots::Load()) customConfig_.Set(name, kind);
}

void QADEUIManager::ShowMenu() {
  GetSceneObject().SetActive(true);
  StartRoutine(PresentSelectionsPanel());
}

// The buttons are hidden as whole scene objects. The background and the title are only switched
// off as components, which leaves the active state of their objects alone.
void QADEUIManager::ShowToolbar(bool shown) {
  const NavigationPanel& toolbar = scene_.navigationPanel;
  SetShown(scene_.versionPanel, shown);
  SetShown(scene_.layoutPanel, shown);
  SetShown(toolbar.backButton, shown);
  SetShown(toolbar.managerControlButton, shown);
  SetShown(toolbar.settingsButton, shown);
  EnableComponent(toolbar.backgroundImage, shown);
  EnableComponent(toolbar.titleLabel, shown);
}

stavo::Routine QADEUIManager::PresentSelectionsPanel() {
  AdLogger::Info("setting PresentSelectionsPanel");
  ShowToolbar(true);
  if (auto title = scene_.navigationPanel.titleLabel) title->SetText("");
  SetShown(scene_.selectionsPanel.panel, true);
  depth_.clear();
  // The root is always the first entry; titles and the search for CUSTOM_KEY skip it.
  depth_.emplace_back(ROOT_KEY);
  co_yield ConstructSelectionPanelCells();
}

stavo::Routine QADEUIManager::DismissSelectionsPanel() {
  ShowToolbar(false);
  SetShown(scene_.selectionsPanel.panel, false);
  co_yield ClearSelectionsPanelItems();
  depth_.clear();
}

stavo::Routine QADEUIManager::ClearSelectionsPanelItems() {
  const auto& scrollRect = scene_.selectionsPanel.scrollRect;
  if (scrollRect && scrollRect->content()) {
    for (stavo::Transform* child : scrollRect->content()->GetTransform().Children()) {
      stavo::Engine::Current().Destroy(child->GetSceneObject());
    }
  }
  co_return;
}

stavo::Routine QADEUIManager::PresentSubSelectionsPanelItems() {
  // Clearing comes first, or the new cells would be added among the old ones. At a leaf this also
  // leaves the list empty behind the ad panel.
  co_yield ClearSelectionsPanelItems();
  co_yield ConstructSelectionPanelCells();
}

// A key the current map lacks is passed over and the level stays as it was, which suits keys the
// menu adds itself, such as CUSTOM_ADD_SLOT_KEY. A key whose value isn't a map ends the walk with
// null, and the list then has no configured names.
LooseMapPtr QADEUIManager::GetDataForDepth() const {
  LooseMapPtr current = config_;
  for (const std::string& key : depth_) {
    if (!current) break;
    if (const sys::Object* value = current->Find(key)) {
      const auto* object = value->As<LooseMapPtr>();
      current = object ? *object : nullptr;
    }
  }
  return current;
}

stavo::Routine QADEUIManager::ConstructSelectionPanelCells() {
  const LooseMapPtr data = GetDataForDepth();
  // A "type" member marks a leaf: this entry describes an ad, not a further level.
  if (data && data->Contains("type")) {
    atLeaf_ = true;
    const auto type = TextMember(data, "type");
    // These two kinds combine several slots, so their entry carries a list in "ad_slots" in place
    // of one "ad_slot_name".
    if (type == DAP_I12_KEY || type == DAP_RWD_KEY) {
      const auto* adSlots = Member<LooseListPtr>(data, "ad_slots");
      displayAddForDapFullScreen(adSlots ? *adSlots : nullptr);
    } else {
      displayAdd(type.value_or(""), TextMember(data, "ad_slot_name"));
    }
    co_return;
  }

  // displayAdd hides the list, so coming back from an ad panel has to show it again.
  SetShown(scene_.selectionsPanel.panel, true);
  std::vector<std::string> names;
  if (data) {
    for (const auto& entry : *data) names.push_back(entry.first);
  }
  // Anywhere below CUSTOM_KEY the cell for adding a slot comes first, then the configured names,
  // then the custom slots.
  if (std::find(depth_.begin() + 1, depth_.end(), CUSTOM_KEY) != depth_.end()) {
    names.insert(names.begin(), std::string(CUSTOM_ADD_SLOT_KEY));
    for (const auto& entry : customConfig_) names.push_back(entry.first);
  }
  // y is the next cell's position and AddCell moves it down by the cell's height plus 4. Two cells
  // of height 64 take it from -4 to -72 to -140, and the content below is then made 64 + 140 = 204
  // high.
  float y = -4;
  for (const std::string& name : names) {
    if (!ContainsIos(name)) AddCell(name, y);
  }
  const auto& scrollRect = scene_.selectionsPanel.scrollRect;
  if (scrollRect && scrollRect->content()) {
    scrollRect->SetVerticalNormalizedPosition(1);
    stavo::RectTransform& content = *scrollRect->content();
    content.SetSizeDelta({content.sizeDelta().x, 64 - y});
  }
}

// Without a template or a content area no cell is made and y stays put, so the list takes no extra
// height.
void QADEUIManager::AddCell(const std::string& name, float& y) {
  const auto& list = scene_.selectionsPanel;
  if (!list.cellBranchTemplate || !list.scrollRect || !list.scrollRect->content()) return;
  stavo::Transform& content = list.scrollRect->content()->GetTransform();
  const auto object = list.cellBranchTemplate->Instantiate(stavo::Engine::Current().GetWorld(), {}, {}, &content);
  object->GetTransform().SetLocalScale(stavo::Vector3::One());
  if (auto rect = object->GetComponent<stavo::RectTransform>()) {
    rect->SetOffsetMin({0, -58.1f});
    rect->SetOffsetMax({-8, 5.9f});
    rect->SetAnchoredPosition({0, y});
    // Measured after the offsets are set, since they affect the size of the rectangle.
    y -= rect->size().y + 4;
  }
  const auto cell = object->GetComponent<QADECell>();
  if (!cell) return;
  cell->SetId(name);
  if (const auto& label = cell->PrimaryLabel()) {
    label->SetText(name);
    label->SetColor(name == CUSTOM_KEY || name == CUSTOM_ADD_SLOT_KEY ? kSpecialCellColor : kCellColor);
  }
  const stavo::Ref<QADEUIManager> self(*this);
  cell->OnCellSelected.Subscribe([self](QADECell& selected) {
    // The manager is looked up at each selection, and a cell whose manager is gone does nothing.
    if (QADEUIManager* manager = self.Get()) manager->HandleOnCellSelected(selected);
  });
}

void QADEUIManager::HandleOnCellSelected(QADECell& cell) {
  AdLogger::Info("HandleOnCellSelected: " + cell.GetSceneObject().Name());
  const std::string id = cell.Id();
  // Doesn't return: the key is normally pushed below as well, so that one back press closes the
  // form and drops the level again.
  if (id == CUSTOM_ADD_SLOT_KEY) SetShown(scene_.panels.customAdSlotsPanel, true);
  // Custom slots are looked up before the leaf check and open straight from their stored kind, as
  // the configuration file has no entry to walk to.
  if (const std::string* kind = customConfig_.Find(id)) {
    depth_.push_back(id);
    SetTitle();
    displayAdd(*kind, id);
    return;
  }
  // Once a configured ad is open, a further selection must not lengthen depth_, or one back press
  // would no longer leave the ad.
  if (atLeaf_) return;
  depth_.push_back(id);
  SetTitle();
  StartRoutine(PresentSubSelectionsPanelItems());
}

std::string QADEUIManager::GenerateTitleLabel() const {
  std::string title;
  // Starts at 1 to leave out the root: ROOT_KEY, "Custom", "main" gives "Custom/main", and the
  // root alone gives an empty title.
  for (std::size_t i = 1; i < depth_.size(); ++i) {
    if (i > 1) title += '/';
    title += depth_[i];
  }
  return title;
}

void QADEUIManager::SetTitle() {
  if (auto title = scene_.navigationPanel.titleLabel) title->SetText(GenerateTitleLabel());
}

void QADEUIManager::displayAdd(std::string_view type, const std::optional<std::string>& slotName) {
  SetShown(scene_.selectionsPanel.panel, false);
  // Sets which impression the impression-data panel will read when it is next enabled; DAP icons
  // count as banners there.
  QADEUIImpressionDataManager::isBanner = type == BANNER_KEY || type == DAP_KEY;
  const Panels& panels = scene_.panels;
  const std::pair<std::string_view, const stavo::Ref<stavo::SceneObject>*> byKind[] = {
      {REWARDED_KEY, &panels.rewardedAdPanel},         {REWARDED_MULTIPLE_KEY, &panels.rewardedAdMultiplePanel},
      {BANNER_KEY, &panels.bannerAdPanel},             {PRESTITIAL_KEY, &panels.prestitialAdPanel},
      {INTERSTITIAL_KEY, &panels.interstitialAdPanel}, {DAP_KEY, &panels.dynamicAdPlacementPanel},
      {CUSTOM_CONTENT_KEY, &panels.customContentPanel},
  };
  // A kind that isn't in the table opens nothing, though the list is already hidden; the back
  // button brings it back.
  for (const auto& [kind, panel] : byKind) {
    if (type == kind) OpenPanel(*panel, slotName);
  }
}

void QADEUIManager::displayAddForDapFullScreen(const LooseListPtr& adSlots) {
  // Set before the list is checked, so the impression-data panel shows banner details for these
  // combined kinds.
  QADEUIImpressionDataManager::isBanner = true;
  if (!adSlots) return;
  const Panels& panels = scene_.panels;
  // Each slot goes to the shared panel of its kind, so up to three panels are open together.
  // Elements that aren't maps, and other types, are skipped. Two slots of one kind would share a
  // panel, which keeps the later name.
  for (const sys::Object& element : *adSlots) {
    const auto* slot = element.As<LooseMapPtr>();
    if (!slot || !*slot) continue;
    const auto type = TextMember(*slot, "type");
    const auto slotName = TextMember(*slot, "ad_slot_name");
    if (type == INTERSTITIAL_KEY) {
      OpenPanel(panels.sharedInterstitialAdPanel, slotName);
    } else if (type == REWARDED_KEY) {
      OpenPanel(panels.sharedRewardedAdPanel, slotName);
    } else if (type == DAP_KEY) {
      OpenPanel(panels.sharedDAPPanel, slotName);
    }
  }
}

// Covers single-slot and shared panels alike, as the back button doesn't know which were opened.
// Settings and the information overlays are left to OnBackButtonPressed.
void QADEUIManager::HideAdPanels() {
  const Panels& p = scene_.panels;
  for (const auto* panel : {&p.rewardedAdPanel, &p.rewardedAdMultiplePanel, &p.bannerAdPanel, &p.prestitialAdPanel,
                            &p.interstitialAdPanel, &p.dynamicAdPlacementPanel, &p.sharedDAPPanel,
                            &p.sharedInterstitialAdPanel, &p.sharedRewardedAdPanel, &p.customContentPanel,
                            &p.customAdSlotsPanel}) {
    SetShown(*panel, false);
  }
}

// Closes one thing per press, the topmost first: settings when neither privacy nor networks is
// over it, then an overlay, and only then a menu level. The early returns keep depth_ unchanged
// while something else was closed.
void QADEUIManager::OnBackButtonPressed() {
  if (scene_.versionPanel && !scene_.versionPanel->ActiveSelf()) scene_.versionPanel->SetActive(true);
  const Panels& panels = scene_.panels;
  const bool privacyShown = IsShown(panels.privacyDataPanel);
  const bool networksShown = IsShown(panels.adNetworksInfoPanel);
  if (IsShown(panels.settingsPanel) && !privacyShown && !networksShown) {
    SetShown(panels.settingsPanel, false);
    return;
  }
  for (const auto* overlay : {&panels.impressionDataPanel, &panels.privacyDataPanel, &panels.adNetworksInfoPanel}) {
    if (IsShown(*overlay)) {
      SetShown(*overlay, false);
      return;
    }
  }
  // Cleared before the list is rebuilt, or the cells of the level above would ignore selections.
  atLeaf_ = false;
  // The button is hidden while the menu is closed; a press then has no level to leave.
  if (depth_.empty()) return;
  depth_.pop_back();
  if (depth_.empty()) {
    StartRoutine(DismissSelectionsPanel());
    return;
  }
  // The ad panels go before the level above is built, because that level may itself be shown in
  // their place.
  HideAdPanels();
  SetTitle();
  StartRoutine(PresentSubSelectionsPanelItems());
}

void QADEUIManager::OnPauseButtonPressed() {
  auto facade = QADEManager::Instance();
  if (!facade) return;
  const auto& toolbar = scene_.navigationPanel;
  // The picture is optional: without a button or an image on it, pausing and resuming still work.
  const auto picture = toolbar.managerControlButton
                           ? toolbar.managerControlButton->GetSceneObject().GetComponent<stavo::Image>()
                           : stavo::Ref<stavo::Image>();
  // The facade's own state decides, not the picture, so the button stays right when something else
  // paused or resumed it.
  if (facade->IsPaused()) {
    if (picture) picture->SetSprite(toolbar.playSprite);
    facade->Resume();
  } else {
    if (picture) picture->SetSprite(toolbar.pauseSprite);
    facade->Pause();
  }
}

void QADEUIManager::OnSettingsButtonPressed() { Toggle(scene_.panels.settingsPanel); }

void QADEUIManager::OnImpressionDataButtonPressed() {
  SetShown(scene_.versionPanel, false);
  Toggle(scene_.panels.impressionDataPanel);
}

void QADEUIManager::OnPrivacyDataButtonPressed() { Toggle(scene_.panels.privacyDataPanel); }

void QADEUIManager::OnAdNetworksInfoButtonPressed() { Toggle(scene_.panels.adNetworksInfoPanel); }

void QADEUIManager::OnMediationDebuggerButtonPressed() {
  const auto facade = QADEManager::Instance();
  // A missing facade and one that reports no debugger display both end in the toast.
  if (facade && facade->ShowMediationDebugger()) return;
  if (auto toasts = UIToastManager::Instance()) toasts->Toast(std::string(kNoMediationDebugger), 3.0f);
}

void QADEUIManager::OnCustomAdSlotAddButtonPressed() {
  const auto& form = scene_.customAdSlotForm;
  const std::string kind = form.customAdSlotType ? form.customAdSlotType->text() : std::string();
  const std::string name = form.customAdSlotName ? form.customAdSlotName->text() : std::string();
  // A kind that isn't kept stores nothing and leaves the typed text in the form, but the form is
  // still left through the back step below.
  if (QADECustomAdSlots::IsKept(kind)) {
    // The map makes the slot selectable in the list rebuilt by the back step; Append hands it to
    // the store that Awake loads from.
    customConfig_.Set(name, kind);
    QADECustomAdSlots::Append(kind, name);
    if (form.customAdSlotType) form.customAdSlotType->SetText("");
    if (form.customAdSlotName) form.customAdSlotName->SetText("");
  }
  OnBackButtonPressed();
}

// Only the log is touched, and the message is ignored; the failure handler below includes it.
void QADEUIManager::OnSessionStartReceived(QADEConstants::SDK sdk, std::string_view /*message*/) {
  AdLogger::Info(std::string(NameOf(sdk)) + " started successfully!");
}

void QADEUIManager::OnSessionStartFailed(QADEConstants::SDK sdk, std::string_view message) {
  AdLogger::Error(std::string(NameOf(sdk)) + " failed to start. Error: " +
                  std::string(message));
}

}  // namespace Qalvi::QADE::DebugMenu
