#pragma once
// The plain controls the debug menu's scene is laid out with: flat rectangles, labels, captioned
// buttons, text fields and switches, each a UI rectangle under its parent placed by anchors, pivot,
// position and size in reference units (1080 × 1920, portrait). Testers' tools, so no sprites beyond
// the toolbar's glyphs and no localisation. Main thread, while building the scene.

#include <string>
#include <string_view>

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Color.h"
#include "Engine/Scene/Prefab.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/TextLayout.h"
#include "Engine/UI/Toggle.h"

namespace Qalvi::QADE::DebugMenu::Widgets {

inline constexpr stavo::Vector2 ReferenceResolution{1080, 1920};

namespace Colors {
inline constexpr stavo::Color Page = stavo::Color::FromRgb8(236, 238, 244);
inline constexpr stavo::Color Bar = stavo::Color::FromRgb8(40, 46, 72);
inline constexpr stavo::Color Control = stavo::Color::White();
inline constexpr stavo::Color Ink = stavo::Color::FromRgb8(24, 28, 44);
inline constexpr stavo::Color OnBar = stavo::Color::White();
inline constexpr stavo::Color Accent = stavo::Color::FromRgb8(66, 133, 244);
}  // namespace Colors

struct Place {
  stavo::Vector2 anchorMin{0.5f, 0.5f};
  stavo::Vector2 anchorMax{0.5f, 0.5f};
  stavo::Vector2 pivot{0.5f, 0.5f};
  stavo::Vector2 position{};
  stavo::Vector2 size{100, 100};
};

// The whole parent, `inset` units inside each edge.
Place Fill(float inset = 0);
// A strip across the parent's width, `top` units below its top edge, `height` high.
Place Row(float top, float height, float inset = 0);
// The parent's share from `from` to `to` of its width, over its whole height, `inset` inside.
Place Across(float from, float to, float inset = 0);

// A canvas filling the screen, scaled from the reference resolution, drawn over lower sorting orders.
stavo::SceneObject& Canvas(stavo::SceneObject& object, int sortingOrder);
stavo::SceneObject& Panel(stavo::SceneObject& parent, std::string name, const Place& place);
// A flat rectangle of `color` on the object itself; it takes the pointer when `raycastTarget`.
stavo::Ref<stavo::Image> Fill(stavo::SceneObject& object, stavo::Color color, bool raycastTarget);
stavo::Ref<stavo::TextLabel> Label(stavo::SceneObject& parent, std::string name, const Place& place,
                                   std::string text, float fontSize, stavo::Color color = Colors::Ink,
                                   stavo::HorizontalTextAlignment alignment = stavo::HorizontalTextAlignment::Left);
// A white button with a dark caption; with `glyph`, that picture instead of the caption, on its Image.
stavo::Ref<stavo::Button> Button(stavo::SceneObject& parent, std::string name, const Place& place,
                                 std::string caption, float fontSize = 36);
stavo::Ref<stavo::Button> GlyphButton(stavo::SceneObject& parent, std::string name, const Place& place,
                                      std::string_view glyph);
stavo::Ref<stavo::InputField> Field(stavo::SceneObject& parent, std::string name, const Place& place,
                                    float fontSize = 34);
stavo::Ref<stavo::Toggle> Switch(stavo::SceneObject& parent, std::string name, const Place& place);
// A vertical scroll view over `place`, clipped to itself; its content hangs from the view's top.
stavo::Ref<stavo::ScrollRect> ScrollView(stavo::SceneObject& parent, std::string name, const Place& place);
// A caption on the left of a row and the field on the right; returns the field.
stavo::Ref<stavo::InputField> CaptionedField(stavo::SceneObject& parent, std::string name, float top,
                                             std::string caption);
// A list's row template: a white button across the top of the list's content, from which the list
// places it, carrying a QADECell with its label; a tap selects the cell.
stavo::Prefab ListRow(std::string name);

// Runs `handler` on the component when the button is clicked, while the component exists.
template <class T>
void OnClick(const stavo::Ref<stavo::Button>& button, const stavo::Ref<T>& target, void (T::*handler)()) {
  button->AddClickListener([target, handler] {
    if (T* component = target.Get()) (component->*handler)();
  });
}

}  // namespace Qalvi::QADE::DebugMenu::Widgets
