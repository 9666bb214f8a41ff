/*
 * Turns a Place, a sprite name and a look into scene objects. Panel makes a child with its
 * rectangle, Skin puts a picture on an object that already exists, and the other builders are put
 * together from these two. The engine's component goes on an object before the shell's adapter for
 * it. Builders that make pictures or labels return the adapter, while buttons and toggles come
 * back as the engine's own widgets.
 */
#include "Game/Scenes/Ui/UiKit.h"

#include <utility>

#include "Engine/Rendering/Sprites.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/TextLabel.h"
#include "Game/Shell/UI/ButtonAdapter.h"

namespace Plovix::Scenes::Ui {

namespace {

stavo::SceneObject& Child(stavo::SceneObject& parent, std::string name) {
  stavo::SceneObject& child = *parent.GetWorld().CreateObject(std::move(name));
  child.GetTransform().SetParent(&parent.GetTransform(), false);
  return child;
}

// Position and size are relative to the anchors and the pivot, so they are set after them.
void PlaceRect(stavo::RectTransform& rect, const Place& place) {
  rect.SetAnchorMin(place.anchorMin);
  rect.SetAnchorMax(place.anchorMax);
  rect.SetPivot(place.pivot);
  rect.SetAnchoredPosition(place.position);
  rect.SetSizeDelta(place.size);
}

// The button's background and its components on `object`.
// The button's own picture is what the pointer hits.
stavo::Ref<stavo::Button> MakeButton(stavo::SceneObject& object, const ButtonLook& look) {
  Skin(object, look.sprite, look.tint, true);
  const auto button = object.AddComponent<stavo::Button>();
  object.AddComponent<Shell::ButtonAdapter>();
  return button;
}

}  // namespace

// Both anchors are the same point, so their span is zero and `size` is the rectangle's real size.
// On a parent 800 wide, an anchor of 1, a position of -80 and a size of 120 cover 660 to 780.
Place At(stavo::Vector2 anchor, stavo::Vector2 position, stavo::Vector2 size) {
  return {anchor, anchor, {0.5f, 0.5f}, position, size};
}

// The anchors span the parent, so the size is a difference from the parent's: an inset of 6 gives
// -12, which the centred pivot splits into 6 at each edge.
Place Fill(float inset) { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-2 * inset, -2 * inset}}; }

stavo::SceneObject& Canvas(stavo::SceneObject& object, int sortingOrder) {
  object.AddComponent<stavo::Canvas>()->SetSortingOrder(sortingOrder);
  const auto scaler = object.AddComponent<stavo::CanvasScaler>();
  scaler->SetUiScaleMode(stavo::CanvasScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(ReferenceResolution);
  // Halfway between following the width and following the height, so both count in the scale on
  // screens of another shape than the reference.
  scaler->SetMatchWidthOrHeight(0.5f);
  PlaceRect(*object.AddComponent<stavo::RectTransform>(), Fill());
  return object;
}

stavo::SceneObject& Panel(stavo::SceneObject& parent, std::string name, const Place& place) {
  stavo::SceneObject& panel = Child(parent, std::move(name));
  PlaceRect(*panel.AddComponent<stavo::RectTransform>(), place);
  return panel;
}

// Each call adds another Image and ImageAdapter, so an object should be skinned once.
stavo::Ref<Shell::ImageAdapter> Skin(stavo::SceneObject& object, std::string_view sprite, stavo::Color tint,
                                     bool raycastTarget) {
  const auto image = object.AddComponent<stavo::Image>();
  if (!sprite.empty()) {
    image->SetSprite(stavo::Sprites::Load(sprite));
    // Slicing keeps the corners from stretching; a sprite without borders stays with the image's
    // default type.
    if (!image->sprite()->border.IsZero()) image->SetType(stavo::ImageType::Sliced);
  }
  image->SetColor(tint);
  image->SetRaycastTarget(raycastTarget);
  return object.AddComponent<Shell::ImageAdapter>();
}

stavo::Ref<Shell::ImageAdapter> Image(stavo::SceneObject& parent, std::string name, const Place& place,
                                      std::string_view sprite, stavo::Color tint) {
  // Not being a pointer target lets an icon or a check mark lie on a button without taking its
  // clicks.
  return Skin(Panel(parent, std::move(name), place), sprite, tint, false);
}

stavo::Ref<Shell::ImageAdapter> FillImage(stavo::SceneObject& parent, std::string name, const Place& place,
                                          std::string_view sprite, stavo::FillMethod method, stavo::Color tint) {
  const auto adapter = Image(parent, std::move(name), place, sprite, tint);
  const auto image = adapter->GetSceneObject().GetComponent<stavo::Image>();
  // Has to follow Image, since Skin may have chosen Sliced for a sprite with borders and Filled
  // must replace that.
  image->SetType(stavo::ImageType::Filled);
  image->SetFillMethod(method);
  // The origin's number depends on the method: 2 is the top of a circle, 0 the left or bottom end
  // of a straight fill.
  image->SetFillOrigin(method == stavo::FillMethod::Radial360 ? 2 : 0);
  image->SetFillAmount(0);
  return adapter;
}

stavo::Ref<Shell::ImageAdapter> ProgressBar(stavo::SceneObject& parent, std::string name, const Place& place,
                                            stavo::Color tint) {
  constexpr float kTrackRim = 6;
  stavo::SceneObject& track = Image(parent, std::move(name), place, "progress-frame")->GetSceneObject();
  // The fill is a child of the track, 6 units inside each edge so that the rim shows: a 560 x 60
  // bar gets a 548 x 48 fill. Its adapter is returned because the amount is set on it.
  return FillImage(track, "Fill", Fill(kTrackRim), "progress-fill", stavo::FillMethod::Horizontal, tint);
}

stavo::Ref<Shell::ImageAdapter> Dimmer(stavo::SceneObject& parent) {
  // Uses Skin directly because Image would let the pointer through; the empty sprite name leaves a
  // plain rectangle.
  return Skin(Panel(parent, "Dimmer", Fill()), {}, Colors::Dim);
}

stavo::Ref<Shell::TextLabelAdapter> Label(stavo::SceneObject& parent, std::string name, const Place& place,
                                          std::string text, float fontSize, stavo::Color color,
                                          stavo::HorizontalTextAlignment alignment) {
  constexpr float kSmallestShare = 0.5f;
  stavo::SceneObject& object = Panel(parent, std::move(name), place);
  const auto label = object.AddComponent<stavo::TextLabel>();
  label->SetFontSize(fontSize);
  // `fontSize` is the upper limit, so a short text never grows past it: a label of 44 stays
  // between 22 and 44.
  label->SetFontSizeRange(fontSize * kSmallestShare, fontSize);
  label->SetAutoSize(true);
  label->SetHorizontalAlignment(alignment);
  label->SetVerticalAlignment(stavo::VerticalTextAlignment::Middle);
  label->SetColor(color);
  label->SetRaycastTarget(false);
  label->SetText(std::move(text));
  return object.AddComponent<Shell::TextLabelAdapter>();
}

stavo::Ref<stavo::Button> Button(stavo::SceneObject& parent, std::string name, const Place& place, std::string caption,
                                 float fontSize, const ButtonLook& look) {
  // `name` is copied here, not moved, because the label's name is still built from it.
  stavo::SceneObject& object = Panel(parent, name, place);
  const auto button = MakeButton(object, look);
  // Without a caption no child is made, so the caller's own content comes first, as in the store's
  // rows.
  if (!caption.empty()) Label(object, name + "Label", Fill(), std::move(caption), fontSize, look.caption);
  return button;
}

stavo::Ref<stavo::Toggle> Toggle(stavo::SceneObject& parent, std::string name, const Place& place, bool isOn) {
  constexpr float kMarkInset = 14;
  stavo::SceneObject& box = Panel(parent, name, place);
  Skin(box, Secondary.sprite, Secondary.tint, true);
  const auto mark = Image(box, name + "Check", Fill(kMarkInset), "check", Colors::Accent);
  const auto toggle = box.AddComponent<stavo::Toggle>();
  toggle->SetGraphic(mark->GetSceneObject().GetComponent<stavo::Image>());
  // This is the starting state, not a change by the player, so it is set without notice, once the
  // check mark that shows it is in place.
  toggle->SetIsOnWithoutNotify(isOn);
  return toggle;
}

stavo::SceneObject& ScrollList(stavo::SceneObject& parent, float top, float bottom) {
  // The view is shorter than its parent by both margins, and its centre shifts by half their
  // difference. With a top of 200 and a bottom of 100 it is 300 shorter and sits 50 lower.
  stavo::SceneObject& view = Panel(parent, "View", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, (bottom - top) / 2}, {-40, -top - bottom}});
  view.AddComponent<stavo::RectMask2D>();
  const auto scroll = view.AddComponent<stavo::ScrollRect>();
  scroll->SetHorizontal(false);
  // Anchored to the view's top edge with the pivot on it, so added height extends downwards and
  // the first row stays put. The width follows the view; the height starts at 0 and is left to the
  // fitter.
  stavo::SceneObject& content = Panel(view, "List", {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 0}});
  content.AddComponent<stavo::ContentSizeFitter>()->SetVerticalFit(stavo::ContentSizeFitter::FitMode::PreferredSize);
  scroll->SetContent(content.GetComponent<stavo::RectTransform>());
  return content;
}

stavo::Ref<stavo::Button> IconButton(stavo::SceneObject& parent, std::string name, const Place& place,
                                     std::string_view icon, float iconSize, const ButtonLook& look) {
  stavo::SceneObject& object = Panel(parent, name, place);
  const auto button = MakeButton(object, look);
  // The icon is the only child made here, which keeps it first for code that looks it up to swap
  // it.
  Image(object, name + "Icon", At({0.5f, 0.5f}, {0, 4}, {iconSize, iconSize}), icon, look.caption);
  return button;
}

}  // namespace Plovix::Scenes::Ui
