#pragma once
// The ad engine debug menu's shell: it opens and closes the menu, lists one level of the slot tree as
// cells, walks down and back up the tree, opens the test panel of a leaf's ad kind with the leaf's
// slot, keeps the tester's own custom slots (in the preferences, by kind) and serves the toolbar
// (back, pause and resume of the ad engine, the settings, impression, privacy and ad-network pages,
// the mediation debugger). It reaches the ad engine only through the facade, which must exist.
//
// The slot tree is read and the custom slots loaded once, when the manager wakes; from then on the
// handlers, bound to the scene's buttons, run on the main thread in the update phase, and the list is
// rebuilt by frame routines hosted here. The scene owns every control and panel and gives them at
// construction; the manager owns the cells it instantiates under the list's content.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Base/OrderedMap.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Prefab.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/TextLabel.h"
#include "Sdk/Ads/DebugMenu/QADECell.h"
#include "Sdk/Ads/Engine/QADEConstants.h"
#include "Sdk/Core/Collections/LooseData.h"

namespace Qalvi::QADE::DebugMenu {

class QADEUIManager final : public stavo::Component {
 public:
  // Ad kind codes of the slot tree's leaves and of the custom slots.
  static constexpr std::string_view BANNER_KEY = "BAN";
  static constexpr std::string_view PRESTITIAL_KEY = "PRE";
  static constexpr std::string_view INTERSTITIAL_KEY = "I12";
  static constexpr std::string_view REWARDED_KEY = "RWD";
  static constexpr std::string_view REWARDED_MULTIPLE_KEY = "RMD";
  static constexpr std::string_view DAP_KEY = "DAP";
  static constexpr std::string_view DAP_I12_KEY = "DAP_I12";
  static constexpr std::string_view DAP_RWD_KEY = "DAP_RWD";
  static constexpr std::string_view CUSTOM_CONTENT_KEY = "CC";
  // The branch that lists the custom slots, and the cell that opens the form adding one.
  static constexpr std::string_view CUSTOM_KEY = "Custom";
  static constexpr std::string_view CUSTOM_ADD_SLOT_KEY = "Add new custom Ad slot";
  static constexpr std::string_view ROOT_KEY = "ad_slots";

  struct NavigationPanel {
    stavo::Ref<stavo::Image> backgroundImage;
    stavo::Ref<stavo::Button> backButton;
    stavo::Ref<stavo::TextLabel> titleLabel;
    // Pause and resume; its picture shows what pressing it does next.
    stavo::Ref<stavo::Button> managerControlButton;
    std::shared_ptr<const stavo::Sprite> pauseSprite;
    std::shared_ptr<const stavo::Sprite> playSprite;
    stavo::Ref<stavo::Button> settingsButton;
  };

  struct SelectionsPanel {
    stavo::Ref<stavo::SceneObject> panel;
    stavo::Ref<stavo::ScrollRect> scrollRect;
    // A row whose root carries a QADECell; one instance per cell of the level shown.
    std::shared_ptr<const stavo::Prefab> cellBranchTemplate;
  };

  // The root object of each page and panel the menu shows or hides.
  struct Panels {
    stavo::Ref<stavo::SceneObject> settingsPanel;
    stavo::Ref<stavo::SceneObject> rewardedAdPanel;
    stavo::Ref<stavo::SceneObject> rewardedAdMultiplePanel;
    stavo::Ref<stavo::SceneObject> bannerAdPanel;
    stavo::Ref<stavo::SceneObject> prestitialAdPanel;
    stavo::Ref<stavo::SceneObject> interstitialAdPanel;
    stavo::Ref<stavo::SceneObject> dynamicAdPlacementPanel;
    stavo::Ref<stavo::SceneObject> sharedDAPPanel;
    stavo::Ref<stavo::SceneObject> sharedInterstitialAdPanel;
    stavo::Ref<stavo::SceneObject> sharedRewardedAdPanel;
    stavo::Ref<stavo::SceneObject> customContentPanel;
    stavo::Ref<stavo::SceneObject> customAdSlotsPanel;
    stavo::Ref<stavo::SceneObject> impressionDataPanel;
    stavo::Ref<stavo::SceneObject> privacyDataPanel;
    stavo::Ref<stavo::SceneObject> adNetworksInfoPanel;
  };

  // The form that adds a custom slot: its kind code and its name.
  struct CustomAdSlotForm {
    stavo::Ref<stavo::InputField> customAdSlotType;
    stavo::Ref<stavo::InputField> customAdSlotName;
  };

  struct Scene {
    stavo::Ref<stavo::SceneObject> versionPanel;
    stavo::Ref<stavo::SceneObject> layoutPanel;
    // The slot tree document's text; none when the asset is missing.
    std::optional<std::string> configJSONFile;
    NavigationPanel navigationPanel;
    SelectionsPanel selectionsPanel;
    Panels panels;
    CustomAdSlotForm customAdSlotForm;
  };

  explicit QADEUIManager(Scene scene) : scene_(std::move(scene)) {}

  void ShowMenu();

  // The toolbar and the custom-slot form.
  void OnBackButtonPressed();
  void OnPauseButtonPressed();
  void OnSettingsButtonPressed();
  void OnImpressionDataButtonPressed();
  void OnPrivacyDataButtonPressed();
  void OnAdNetworksInfoButtonPressed();
  void OnMediationDebuggerButtonPressed();
  void OnCustomAdSlotAddButtonPressed();

  void HandleOnCellSelected(QADECell& cell);

  static void OnSessionStartReceived(QADEConstants::SDK sdk, std::string_view message);
  static void OnSessionStartFailed(QADEConstants::SDK sdk, std::string_view message);

  // The path from the root to the level shown; empty while the menu is closed.
  const std::vector<std::string>& Depth() const { return depth_; }

 protected:
  void Awake() override;

 private:
  stavo::Routine PresentSelectionsPanel();
  stavo::Routine DismissSelectionsPanel();
  stavo::Routine ClearSelectionsPanelItems();
  stavo::Routine PresentSubSelectionsPanelItems();
  stavo::Routine ConstructSelectionPanelCells();

  void fetchCustomConfigData();
  // The object at the current path; null when there is none.
  Core::Util::LooseMapPtr GetDataForDepth() const;
  std::string GenerateTitleLabel() const;
  void displayAdd(std::string_view type, const std::optional<std::string>& slotName);
  void displayAddForDapFullScreen(const Core::Util::LooseListPtr& adSlots);
  void AddCell(const std::string& name, float& y);

  void ShowToolbar(bool shown);
  void SetTitle();
  // Every ad panel and the custom-slot form hidden.
  void HideAdPanels();

  Scene scene_;
  Core::Util::LooseMapPtr config_;
  std::vector<std::string> depth_;
  // Custom slot name to its kind code, in the order they were added.
  sys::OrderedMap<std::string, std::string> customConfig_;
  bool atLeaf_ = false;
};

}  // namespace Qalvi::QADE::DebugMenu
