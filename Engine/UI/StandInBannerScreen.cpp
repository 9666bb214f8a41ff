/*
 * Shows a grey rectangle with a centred caption for each banner number, each on a canvas of its
 * own. ShowLabelled builds canvas, rectangle and label as a chain of parents and children, and
 * stores the canvas under the number in the map, from which Hide and the destructor take what they
 * destroy.
 */
#include "Engine/UI/StandInBannerScreen.h"

#include <string>

#include "Engine/Host/Engine.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"

namespace stavo {

StandInBannerScreen::~StandInBannerScreen() {
  // The engine may already be gone when this runs, and Current is asked for only while it exists.
  if (!Engine::Exists()) return;
  for (const auto& [banner, object] : shown_) Engine::Current().Destroy(object);
}

// The place is in pixels from the top left; anchors count from the bottom left.
void StandInBannerScreen::ShowLabelled(std::int32_t banner, const PixelRect& place, const std::string& caption) {
  // Showing a number again replaces its banner; without this the map entry would be overwritten
  // and the old canvas could no longer be hidden.
  Hide(banner);
  Engine& engine = Engine::Current();
  const auto width = static_cast<float>(engine.GetScreen().width);
  const auto height = static_cast<float>(engine.GetScreen().height);

  auto canvas = engine.CreateObject("StandInBanner " + std::to_string(banner));
  if (engine.GetApplication().isPlaying) engine.DontDestroyOnLoad(*canvas);
  auto screen = canvas->AddComponent<RectTransform>();
  screen->SetAnchorMin({0, 0});
  screen->SetAnchorMax({1, 1});
  screen->SetSizeDelta({0, 0});
  canvas->AddComponent<Canvas>()->SetSortingOrder(kSortingOrder);

  SceneObject& rectangle = *engine.CreateObject("Banner");
  rectangle.GetTransform().SetParent(&canvas->GetTransform(), false);
  auto rect = rectangle.AddComponent<RectTransform>();
  // Flipping the axis makes the lower edge y1 the minimum: on a screen 1000 high, y0 900 and y1
  // 1000 give anchors 0.1 and 0. The zero size delta below adds nothing to what the anchors span.
  rect->SetAnchorMin({static_cast<float>(place.x0) / width, 1 - static_cast<float>(place.y1) / height});
  rect->SetAnchorMax({static_cast<float>(place.x1) / width, 1 - static_cast<float>(place.y0) / height});
  rect->SetSizeDelta({0, 0});
  rectangle.AddComponent<Image>()->SetColor(Color::FromRgb8(128, 128, 128));

  SceneObject& label = *engine.CreateObject("BannerLabel");
  label.GetTransform().SetParent(&rectangle.GetTransform(), false);
  auto labelRect = label.AddComponent<RectTransform>();
  labelRect->SetAnchorMin({0, 0});
  labelRect->SetAnchorMax({1, 1});
  labelRect->SetSizeDelta({0, 0});
  auto text = label.AddComponent<TextLabel>();
  text->SetText(caption);
  text->SetFontSize(static_cast<float>(place.y1 - place.y0) * 0.5f);
  text->SetColor(Color::FromRgb8(240, 240, 240));
  text->SetHorizontalAlignment(HorizontalTextAlignment::Center);
  text->SetVerticalAlignment(VerticalTextAlignment::Middle);
  shown_[banner] = canvas;
}

// An unknown number does nothing. The entry is erased even when no engine is left to destroy the
// object.
void StandInBannerScreen::Hide(std::int32_t banner) {
  const auto found = shown_.find(banner);
  if (found == shown_.end()) return;
  if (Engine::Exists()) Engine::Current().Destroy(found->second);
  shown_.erase(found);
}

}  // namespace stavo
