/*
 * Fills and toggles the branded HUD's controls. FetchAndShow starts a download routine on the
 * panel, whose receiver calls Show once a picture has arrived; Show then sets the picture and
 * texts and enables the controls.
 */
#include "Sdk/Ads/DebugMenu/BrandedHud.h"

#include <string>
#include <utility>

#include "Engine/Scene/SceneObject.h"
#include "Sdk/Ads/DebugMenu/AdPanelControls.h"
#include "Sdk/Ads/DebugMenu/BrandedHudPicture.h"

namespace Qalvi::QADE::DebugMenu {
namespace {

void ShowLabel(const stavo::Ref<stavo::TextLabel>& label, bool shown) {
  if (label) label->GetSceneObject().SetActive(shown);
}

}  // namespace

void BrandedHud::SetBrandedInteractable(bool hud, bool dismiss, bool showTitle, bool showSubtext) const {
  if (controls_.brandedHud) controls_.brandedHud->SetEnabled(hud);
  SetInteractable(controls_.dismissHudButton, dismiss);
  ShowLabel(controls_.brandedHudTitle, showTitle);
  ShowLabel(controls_.brandedHudSubtext, showSubtext);
}

// The picture's own enabled state is left as it was.
void BrandedHud::ResetForOpening() const {
  SetInteractable(controls_.dismissHudButton, false);
  ShowLabel(controls_.brandedHudTitle, false);
  ShowLabel(controls_.brandedHudSubtext, false);
}

void BrandedHud::Show(std::shared_ptr<const stavo::Texture2D> picture, const BrandedHudIcon& icon) const {
  PlaceWholePicture(controls_.brandedHud, SizedForIcon(std::move(picture), icon));
  const std::string title = icon.title.value_or("");
  const std::string subtext = icon.subtext.value_or("");
  SetText(controls_.brandedHudTitle, title);
  SetText(controls_.brandedHudSubtext, subtext);
  // The controls are enabled last, when the picture and texts are already in place.
  SetBrandedInteractable(true, true, !title.empty(), !subtext.empty());
}

void BrandedHud::FetchAndShow(stavo::Component& panel, const std::optional<BrandedHudIcon>& icon) const {
  if (!icon || !icon->url || icon->url->empty()) return;
  // The download ends in a later frame, so the icon is copied into the lambda. This is captured as
  // a bare pointer, so the panel running the routine must be the one that holds this object.
  panel.StartRoutine(FetchBrandedHudPicture(
      *icon->url,
      [this, shown = *icon](std::shared_ptr<const stavo::Texture2D> picture) { Show(std::move(picture), shown); }));
}

}  // namespace Qalvi::QADE::DebugMenu
