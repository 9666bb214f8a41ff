#pragma once
// The small pieces every scene builder lays its screens out with: a screen-filling canvas at the
// reference resolution, panels, labels and buttons, each a UI rectangle under its parent with the
// shell's adapters beside the engine's components, so screens reach them as ITextElement and IButton.
// Positions and sizes are in reference units (1080 × 1920, portrait). Main thread, while building a scene.

#include <string>
#include <string_view>

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Color.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Shell/UI/ImageAdapter.h"
#include "Game/Shell/UI/TextLabelAdapter.h"

namespace Plovix::Scenes::Ui {

inline constexpr stavo::Vector2 ReferenceResolution{1080, 1920};
// The dark text colour on light panels and buttons.
inline constexpr stavo::Color kInk = stavo::Color::FromRgb8(52, 58, 84);

// Where a rectangle sits in its parent: its anchors and pivot as fractions of the parent's and its own
// size, the pivot's offset from the anchors, and how much larger it is than the anchors' span.
struct Place {
  stavo::Vector2 anchorMin{0.5f, 0.5f};
  stavo::Vector2 anchorMax{0.5f, 0.5f};
  stavo::Vector2 pivot{0.5f, 0.5f};
  stavo::Vector2 position{};
  stavo::Vector2 size{100, 100};
};

// `size` with its centre `position` away from the parent's point `anchor`.
Place At(stavo::Vector2 anchor, stavo::Vector2 position, stavo::Vector2 size);
// The whole parent, `inset` units inside each edge.
Place Fill(float inset = 0);

// A canvas object drawn above those with a lower sorting order, scaled from the reference resolution.
stavo::SceneObject& Canvas(stavo::SceneObject& object, int sortingOrder = 0);
// An empty rectangle under `parent`.
stavo::SceneObject& Panel(stavo::SceneObject& parent, std::string name, const Place& place);
// A label centred in its rectangle.
stavo::Ref<Shell::TextLabelAdapter> Label(stavo::SceneObject& parent, std::string name, const Place& place,
                                          std::string text, float fontSize, stavo::Color color = stavo::Color::White());
// A button; with a caption its label is its first child.
stavo::Ref<stavo::Button> Button(stavo::SceneObject& parent, std::string name, const Place& place,
                                 std::string caption = {}, float fontSize = 48);

// Runs `handler` on the screen when the button is clicked, while the screen exists.
template <class T>
void OnClick(const stavo::Ref<stavo::Button>& button, const stavo::Ref<T>& screen, void (T::*handler)()) {
  button->AddClickListener([screen, handler] {
    if (T* target = screen.Get()) (target->*handler)();
  });
}

// A picture from Assets/Sprites on `object` itself, tinted; a sprite with slice borders is drawn sliced, so
// panels and buttons keep their corners at any size. It takes taps unless told otherwise.
stavo::Ref<Shell::ImageAdapter> Skin(stavo::SceneObject& object, std::string_view sprite,
                                     stavo::Color color = stavo::Color::White(), bool raycastTarget = true);
// A picture under `parent` that lets taps through to what lies below it.
stavo::Ref<Shell::ImageAdapter> Image(stavo::SceneObject& parent, std::string name, const Place& place,
                                      std::string_view sprite, stavo::Color color = stavo::Color::White());
// A bar or circle that shows a share of itself, empty at first: `method` from its start (left, bottom, the
// top of a circle).
stavo::Ref<Shell::ImageAdapter> FillImage(stavo::SceneObject& parent, std::string name, const Place& place,
                                          std::string_view sprite, stavo::FillMethod method,
                                          stavo::Color color = stavo::Color::White());
// A button drawn with a background sprite and, when given, a glyph icon over it as its first child.
stavo::Ref<stavo::Button> IconButton(stavo::SceneObject& parent, std::string name, const Place& place,
                                     std::string_view background, std::string_view glyph,
                                     stavo::Color tint = stavo::Color::White());

}  // namespace Plovix::Scenes::Ui
