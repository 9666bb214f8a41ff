#pragma once
// The branded HUD of a single-slot full-screen panel: the picture a loaded ad names, a button that
// closes it, and its title and subtext. The scene owns the controls; the panel holds this by value
// and drives it. Main thread.

#include <memory>
#include <optional>

#include "Engine/Rendering/Texture2D.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Sdk/Ads/Engine/BrandedHudIcon.h"

namespace Qalvi::QADE::DebugMenu {

struct BrandedHudControls {
  stavo::Ref<stavo::Button> dismissHudButton;
  stavo::Ref<stavo::Image> brandedHud;
  stavo::Ref<stavo::TextLabel> brandedHudTitle;
  stavo::Ref<stavo::TextLabel> brandedHudSubtext;
};

class BrandedHud {
 public:
  explicit BrandedHud(BrandedHudControls controls) : controls_(std::move(controls)) {}

  // Enables the picture, sets the dismiss button's interactivity, shows or hides the two labels.
  void SetBrandedInteractable(bool hud, bool dismiss, bool showTitle, bool showSubtext) const;
  // What a panel shows when it opens: no dismiss button, no title or subtext.
  void ResetForOpening() const;
  // The picture at the icon's size with the icon's texts; each label shown only when its text is not
  // empty.
  void Show(std::shared_ptr<const stavo::Texture2D> picture, const BrandedHudIcon& icon) const;
  // For an icon with a URL, fetches its picture on `panel` (the panel that holds this) and shows it.
  void FetchAndShow(stavo::Component& panel, const std::optional<BrandedHudIcon>& icon) const;

 private:
  BrandedHudControls controls_;
};

}  // namespace Qalvi::QADE::DebugMenu
