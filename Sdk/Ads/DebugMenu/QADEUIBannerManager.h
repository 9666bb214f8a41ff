#pragma once
// The debug menu's banner panel: drives the banner of one slot through the facade by hand (create
// with the size and position typed into its fields, show, hide, dispose) and reports the facade's
// banner events for that slot. Opening it (enabling) resets the fields to the device's default banner
// size, offers only Create and subscribes to the facade; closing it unsubscribes and, while
// Commons::DestroyOnExitEnabled is set, destroys the banner. A created banner follows rotations: while
// it shows, a new orientation makes it again and shows it.
//
// Fields that hold no whole number count as empty: an empty size field takes the device default's
// value, an empty percentage 15, and an empty position 0 where the other one is given.
//
// The scene owns the controls and gives them at construction; it binds the buttons to Create, Show,
// Hide and Dispose and the max-width toggle to OnMaxWidthBannerToggled. Main thread.

#include <string>

#include "Engine/Scene/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/Toggle.h"
#include "Sdk/Ads/DebugMenu/AdPanelBase.h"
#include "Sdk/Ads/DebugMenu/OrientationMonitor.h"
#include "Sdk/Ads/Engine/AdSize.h"
#include "Sdk/Ads/Engine/BannerPosition.h"

namespace Qalvi::QADE::DebugMenu {

class QADEUIBannerManager final : public AdPanelBase {
 public:
  struct Controls {
    stavo::Ref<stavo::TextLabel> slotNameLabel;
    stavo::Ref<stavo::Button> createButton;
    stavo::Ref<stavo::Button> showButton;
    stavo::Ref<stavo::Button> hideButton;
    stavo::Ref<stavo::Button> disposeButton;
    stavo::Ref<stavo::Button> impressionDataButton;
    stavo::Ref<stavo::TextLabel> deviceNameLabel;
    stavo::Ref<stavo::TextLabel> screenWidthLabel;
    stavo::Ref<stavo::TextLabel> screenHeightLabel;
    stavo::Ref<stavo::TextLabel> bannerWidthLabel;
    stavo::Ref<stavo::TextLabel> bannerHeightLabel;
    stavo::Ref<stavo::InputField> positionXInputField;
    stavo::Ref<stavo::InputField> positionYInputField;
    stavo::Ref<stavo::InputField> adWidthInputField;
    stavo::Ref<stavo::InputField> adHeightInputField;
    stavo::Ref<stavo::InputField> heightPercentageInputField;
    stavo::Ref<stavo::Toggle> enableMaxWidthBannerToggle;
  };

  static constexpr std::int32_t MAX_BANNER_DEFAULT_HEIGHT_PERCENTAGE = AdSize::MAX_BANNER_DEFAULT_HEIGHT_PERCENTAGE;

  // Where a banner goes when no position is typed; the settings page's banner-location list sets it.
  static inline QADE::BannerPosition BannerPosition = QADE::BannerPosition::Bottom;

  explicit QADEUIBannerManager(Controls controls);

  void Create() override;
  // Banners need no precache.
  void Precache() override {}
  void Show() override;
  void Hide() override;
  void Dispose() override;

  // On: "15" in the percentage field, the X position and the size fields disabled. Off: the
  // percentage emptied and those fields enabled again.
  void OnMaxWidthBannerToggled(bool isOn);

  void SetButtonInteractable(bool create, bool show, bool hide, bool dispose);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ResetControls();
  void CreateFromFields();
  void ShowSizes();
  void OnOrientationChanged();
  void Subscribe();

  Controls controls_;
  OrientationMonitor orientationMonitor_;
};

}  // namespace Qalvi::QADE::DebugMenu
