#include "Game/Scenes/Ui/UiKit.h"

#include <utility>

#include "Engine/Rendering/Sprites.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/TextLabel.h"
#include "Game/Shell/UI/ButtonAdapter.h"

namespace Plovix::Scenes::Ui {

namespace {

stavo::SceneObject& Child(stavo::SceneObject& parent, std::string name) {
  stavo::SceneObject& child = *parent.GetWorld().CreateObject(std::move(name));
  child.GetTransform().SetParent(&parent.GetTransform(), false);
  return child;
}

void PlaceRect(stavo::RectTransform& rect, const Place& place) {
  rect.SetAnchorMin(place.anchorMin);
  rect.SetAnchorMax(place.anchorMax);
  rect.SetPivot(place.pivot);
  rect.SetAnchoredPosition(place.position);
  rect.SetSizeDelta(place.size);
}

}  // namespace

Place At(stavo::Vector2 anchor, stavo::Vector2 position, stavo::Vector2 size) {
  return {anchor, anchor, {0.5f, 0.5f}, position, size};
}

Place Fill(float inset) { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-2 * inset, -2 * inset}}; }

stavo::SceneObject& Canvas(stavo::SceneObject& object, int sortingOrder) {
  object.AddComponent<stavo::Canvas>()->SetSortingOrder(sortingOrder);
  object.AddComponent<stavo::CanvasScaler>()->SetReferenceResolution(ReferenceResolution);
  PlaceRect(*object.AddComponent<stavo::RectTransform>(), Fill());
  return object;
}

stavo::SceneObject& Panel(stavo::SceneObject& parent, std::string name, const Place& place) {
  stavo::SceneObject& panel = Child(parent, std::move(name));
  PlaceRect(*panel.AddComponent<stavo::RectTransform>(), place);
  return panel;
}

stavo::Ref<Shell::TextLabelAdapter> Label(stavo::SceneObject& parent, std::string name, const Place& place,
                                          std::string text, float fontSize, stavo::Color color) {
  stavo::SceneObject& object = Panel(parent, std::move(name), place);
  const auto label = object.AddComponent<stavo::TextLabel>();
  label->SetFontSize(fontSize);
  label->SetHorizontalAlignment(stavo::HorizontalTextAlignment::Center);
  label->SetVerticalAlignment(stavo::VerticalTextAlignment::Middle);
  label->SetColor(color);
  label->SetRaycastTarget(false);
  label->SetText(std::move(text));
  return object.AddComponent<Shell::TextLabelAdapter>();
}

stavo::Ref<stavo::Button> Button(stavo::SceneObject& parent, std::string name, const Place& place, std::string caption,
                                 float fontSize) {
  stavo::SceneObject& object = Panel(parent, name, place);
  const auto button = object.AddComponent<stavo::Button>();
  object.AddComponent<Shell::ButtonAdapter>();
  if (!caption.empty()) Label(object, name + "Label", Fill(), std::move(caption), fontSize);
  return button;
}

stavo::Ref<Shell::ImageAdapter> Skin(stavo::SceneObject& object, std::string_view sprite, stavo::Color color,
                                     bool raycastTarget) {
  const auto image = object.AddComponent<stavo::Image>();
  image->SetSprite(stavo::Sprites::Load(sprite));
  if (image->sprite() && !image->sprite()->border.IsZero()) image->SetType(stavo::ImageType::Sliced);
  image->SetColor(color);
  image->SetRaycastTarget(raycastTarget);
  return object.AddComponent<Shell::ImageAdapter>();
}

stavo::Ref<Shell::ImageAdapter> Image(stavo::SceneObject& parent, std::string name, const Place& place,
                                      std::string_view sprite, stavo::Color color) {
  return Skin(Panel(parent, std::move(name), place), sprite, color, false);
}

stavo::Ref<Shell::ImageAdapter> FillImage(stavo::SceneObject& parent, std::string name, const Place& place,
                                          std::string_view sprite, stavo::FillMethod method, stavo::Color color) {
  const auto adapter = Image(parent, std::move(name), place, sprite, color);
  const auto image = adapter->GetSceneObject().GetComponent<stavo::Image>();
  image->SetType(stavo::ImageType::Filled);
  image->SetFillMethod(method);
  image->SetFillOrigin(method == stavo::FillMethod::Radial360 ? 2 : 0);
  image->SetFillAmount(0);
  return adapter;
}

stavo::Ref<stavo::Button> IconButton(stavo::SceneObject& parent, std::string name, const Place& place,
                                     std::string_view background, std::string_view glyph, stavo::Color tint) {
  const auto button = Button(parent, name, place);
  Skin(button->GetSceneObject(), background, tint);
  if (!glyph.empty()) Image(button->GetSceneObject(), name + "Icon", Fill(place.size.y * 0.2f), glyph);
  return button;
}

}  // namespace Plovix::Scenes::Ui
