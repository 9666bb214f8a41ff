/*
 * Builds the frames that the menu's screens share out of the UI kit's pieces. Both frame builders
 * return the object the caller's content goes on: for a popup the panel over its dimmer, for a
 * growing panel a child of the screen.
 */
#include "Game/Scenes/MainMenuScreenParts.h"

namespace Plovix::Scenes::MainMenuParts {

using Ui::At;
using Ui::Fill;

stavo::Ref<stavo::Button> CloseButton(stavo::SceneObject& frame) {
  return Ui::IconButton(frame, "Close", At(kTopRight, {-80, -80}, {120, 120}), "close", 64);
}

stavo::SceneObject& PopupPanel(const stavo::Ref<Shell::MenuSystem::Popup>& popup, const Ui::Text& title,
                               stavo::Vector2 size) {
  Ui::Dimmer(popup->GetSceneObject());
  stavo::SceneObject& panel = Ui::Panel(popup->GetSceneObject(), "Panel", At(kCentre, {}, size));
  Ui::Image(panel, "Frame", Fill(), "popup");
  popup->innerPanel = panel.GetComponent<stavo::RectTransform>();
  // Centred and 300 units narrower than the panel, the title leaves 150 free on each side; the
  // close button reaches 140 in from the right edge.
  if (!title.empty()) Ui::Label(panel, "Title", At(kTop, {0, -100}, {size.x - 300, 100}), title, 72);
  OnClick(CloseButton(panel), popup, &Shell::MenuSystem::Popup::OnClose);
  return panel;
}

stavo::SceneObject& GrowingPanel(stavo::SceneObject& screen, const Ui::Text& title, stavo::Vector2 pivot, float top) {
  constexpr float kSide = 40;
  constexpr float kBottomInset = 60;
  const auto rect = screen.GetComponent<stavo::RectTransform>();
  rect->SetPivot(pivot);
  // The offsets count from the anchors, which Screen stretches over the whole parent.
  rect->SetOffsetMin({kSide, kBottomInset});
  rect->SetOffsetMax({-kSide, -top});
  Ui::Image(screen, "Frame", Fill(), "popup");
  stavo::SceneObject& content = Ui::Panel(screen, "Content", Fill());
  Ui::Label(content, "Title", At(kTop, {0, -100}, {640, 100}), title, 72);
  return content;
}

}  // namespace Plovix::Scenes::MainMenuParts
