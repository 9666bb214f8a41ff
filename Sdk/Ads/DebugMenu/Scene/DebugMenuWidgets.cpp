#include "Sdk/Ads/DebugMenu/Scene/DebugMenuWidgets.h"

#include <utility>

#include "Engine/Rendering/Sprites.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/RectTransform.h"
#include "Sdk/Ads/DebugMenu/QADECell.h"

namespace Qalvi::QADE::DebugMenu::Widgets {
namespace {

constexpr float kFieldPadding = 14;

void PlaceRect(stavo::RectTransform& rect, const Place& place) {
  rect.SetAnchorMin(place.anchorMin);
  rect.SetAnchorMax(place.anchorMax);
  rect.SetPivot(place.pivot);
  rect.SetAnchoredPosition(place.position);
  rect.SetSizeDelta(place.size);
}

}  // namespace

Place Fill(float inset) { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-2 * inset, -2 * inset}}; }

Place Row(float top, float height, float inset) {
  return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-2 * inset, height}};
}

Place Across(float from, float to, float inset) {
  return {{from, 0}, {to, 1}, {0.5f, 0.5f}, {}, {-2 * inset, -2 * inset}};
}

stavo::SceneObject& Canvas(stavo::SceneObject& object, int sortingOrder) {
  object.AddComponent<stavo::Canvas>()->SetSortingOrder(sortingOrder);
  const auto scaler = object.AddComponent<stavo::CanvasScaler>();
  scaler->SetUiScaleMode(stavo::CanvasScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(ReferenceResolution);
  scaler->SetMatchWidthOrHeight(0.5f);
  PlaceRect(*object.AddComponent<stavo::RectTransform>(), Fill());
  return object;
}

stavo::SceneObject& Panel(stavo::SceneObject& parent, std::string name, const Place& place) {
  stavo::SceneObject& panel = *parent.GetWorld().CreateObject(std::move(name));
  panel.GetTransform().SetParent(&parent.GetTransform(), false);
  PlaceRect(*panel.AddComponent<stavo::RectTransform>(), place);
  return panel;
}

stavo::Ref<stavo::Image> Fill(stavo::SceneObject& object, stavo::Color color, bool raycastTarget) {
  const auto image = object.AddComponent<stavo::Image>();
  image->SetColor(color);
  image->SetRaycastTarget(raycastTarget);
  return image;
}

stavo::Ref<stavo::TextLabel> Label(stavo::SceneObject& parent, std::string name, const Place& place,
                                   std::string text, float fontSize, stavo::Color color,
                                   stavo::HorizontalTextAlignment alignment) {
  stavo::SceneObject& object = Panel(parent, std::move(name), place);
  const auto label = object.AddComponent<stavo::TextLabel>();
  label->SetFontSize(fontSize);
  label->SetFontSizeRange(fontSize / 2, fontSize);
  label->SetAutoSize(true);
  label->SetHorizontalAlignment(alignment);
  label->SetVerticalAlignment(stavo::VerticalTextAlignment::Middle);
  label->SetColor(color);
  label->SetRaycastTarget(false);
  label->SetText(std::move(text));
  return label;
}

stavo::Ref<stavo::Button> Button(stavo::SceneObject& parent, std::string name, const Place& place,
                                 std::string caption, float fontSize) {
  stavo::SceneObject& object = Panel(parent, name, place);
  Fill(object, Colors::Control, true);
  const auto button = object.AddComponent<stavo::Button>();
  Label(object, "Caption", Fill(8), std::move(caption), fontSize, Colors::Ink, stavo::HorizontalTextAlignment::Center);
  return button;
}

stavo::Ref<stavo::Button> GlyphButton(stavo::SceneObject& parent, std::string name, const Place& place,
                                      std::string_view glyph) {
  stavo::SceneObject& object = Panel(parent, std::move(name), place);
  Fill(object, Colors::OnBar, true)->SetSprite(stavo::Sprites::Load(glyph));
  return object.AddComponent<stavo::Button>();
}

stavo::Ref<stavo::InputField> Field(stavo::SceneObject& parent, std::string name, const Place& place, float fontSize) {
  stavo::SceneObject& object = Panel(parent, std::move(name), place);
  Fill(object, Colors::Control, true);
  const auto text = Label(object, "Text", Fill(kFieldPadding), "", fontSize);
  text->SetAutoSize(false);
  const auto field = object.AddComponent<stavo::InputField>();
  field->SetTextComponent(text);
  return field;
}

stavo::Ref<stavo::Toggle> Switch(stavo::SceneObject& parent, std::string name, const Place& place) {
  stavo::SceneObject& box = Panel(parent, std::move(name), place);
  Fill(box, Colors::Control, true);
  const auto mark = Fill(Panel(box, "Check", Fill(12)), Colors::Accent, false);
  const auto toggle = box.AddComponent<stavo::Toggle>();
  toggle->SetGraphic(mark);
  return toggle;
}

stavo::Ref<stavo::ScrollRect> ScrollView(stavo::SceneObject& parent, std::string name, const Place& place) {
  stavo::SceneObject& view = Panel(parent, std::move(name), place);
  view.AddComponent<stavo::RectMask2D>();
  // The view itself takes the drags between the cells.
  Fill(view, Colors::Page, true);
  const auto scroll = view.AddComponent<stavo::ScrollRect>();
  scroll->SetHorizontal(false);
  stavo::SceneObject& content = Panel(view, "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 0}});
  scroll->SetContent(content.GetComponent<stavo::RectTransform>());
  scroll->SetViewport(view.GetComponent<stavo::RectTransform>());
  return scroll;
}

stavo::Ref<stavo::InputField> CaptionedField(stavo::SceneObject& parent, std::string name, float top,
                                             std::string caption) {
  constexpr float kRowHeight = 80;
  stavo::SceneObject& row = Panel(parent, name + "Row", Row(top, kRowHeight, 30));
  Label(row, "Caption", Across(0, 0.42f), std::move(caption), 34);
  return Field(row, std::move(name), Across(0.42f, 1, 4));
}

stavo::Prefab ListRow(std::string name) {
  return stavo::Prefab(std::move(name), [](stavo::SceneObject& row) {
    auto rect = row.AddComponent<stavo::RectTransform>();
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({0.5f, 1});
    Fill(row, Colors::Control, true);
    const auto button = row.AddComponent<stavo::Button>();
    const auto cell = row.AddComponent<QADECell>(Label(row, "Label", Fill(16), "", 34), stavo::Ref<stavo::Image>());
    OnClick(button, cell, &QADECell::OnCellSelectionButtonPushed);
  });
}

}  // namespace Qalvi::QADE::DebugMenu::Widgets
