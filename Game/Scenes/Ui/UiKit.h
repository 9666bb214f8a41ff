#pragma once
// The small pieces every scene builder lays its screens out with: a screen-filling canvas at the
// reference resolution, panels, images of the art's sprites, labels and buttons, each a UI rectangle
// under its parent with the shell's adapters beside the engine's components, so screens reach them as
// ITextElement, IFillImage, ISpriteImage and IButton. Positions and sizes are in reference units
// (1080 × 1920, portrait). Main thread, while building a scene.

#include <string>
#include <string_view>

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Color.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/TextLayout.h"
#include "Game/Shell/UI/ImageAdapter.h"
#include "Game/Shell/UI/TextLabelAdapter.h"

namespace Plovix::Scenes::Ui {

inline constexpr stavo::Vector2 ReferenceResolution{1080, 1920};

// The palette the screens share: dark ink on the light panels, white on the coloured buttons.
namespace Colors {
inline constexpr stavo::Color Ink = stavo::Color::FromRgb8(52, 58, 84);
inline constexpr stavo::Color Muted = stavo::Color::FromRgb8(120, 128, 152);
inline constexpr stavo::Color OnColor = stavo::Color::White();
inline constexpr stavo::Color Accent = stavo::Color::FromRgb8(66, 133, 244);
inline constexpr stavo::Color Gold = stavo::Color::FromRgb8(245, 180, 40);
inline constexpr stavo::Color Dim = stavo::Color::FromRgb8(16, 18, 32, 170);
}  // namespace Colors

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

// How a button is drawn: its background sprite tinted, and its caption's colour.
struct ButtonLook {
  std::string_view sprite;
  stavo::Color tint = stavo::Color::White();
  stavo::Color caption = Colors::Ink;
};
// The main action (play, buy, confirm): green with white text.
inline constexpr ButtonLook Primary{"button-primary", stavo::Color::White(), Colors::OnColor};
// Other actions: white with dark text.
inline constexpr ButtonLook Secondary{"button-secondary", stavo::Color::White(), Colors::Ink};
// A round icon button; the glyph is tinted with the caption colour.
inline constexpr ButtonLook Round{"button-round", stavo::Color::White(), Colors::Ink};

// A canvas object drawn above those with a lower sorting order, scaled from the reference resolution.
stavo::SceneObject& Canvas(stavo::SceneObject& object, int sortingOrder = 0);
// An empty rectangle under `parent`.
stavo::SceneObject& Panel(stavo::SceneObject& parent, std::string name, const Place& place);
// A picture of the named sprite under `parent` (9-sliced when the sprite has borders), tinted; with no
// sprite name a plain rectangle of the tint. It lets the pointer through to what lies below it.
stavo::Ref<Shell::ImageAdapter> Image(stavo::SceneObject& parent, std::string name, const Place& place,
                                      std::string_view sprite, stavo::Color tint = stavo::Color::White());
// The same picture on `object` itself, so panels and buttons keep their corners at any size. It takes the
// pointer unless told otherwise.
stavo::Ref<Shell::ImageAdapter> Skin(stavo::SceneObject& object, std::string_view sprite,
                                     stavo::Color tint = stavo::Color::White(), bool raycastTarget = true);
// A bar or circle that shows a share of itself, empty at first: `method` from its start (left, bottom, the
// top of a circle).
stavo::Ref<Shell::ImageAdapter> FillImage(stavo::SceneObject& parent, std::string name, const Place& place,
                                          std::string_view sprite, stavo::FillMethod method,
                                          stavo::Color tint = stavo::Color::White());
// A horizontal progress bar: its track and, inside it, a fill from the left whose amount screens set.
stavo::Ref<Shell::ImageAdapter> ProgressBar(stavo::SceneObject& parent, std::string name, const Place& place,
                                            stavo::Color tint = Colors::Accent);
// A full-parent rectangle of the dimming colour that takes the pointer, so nothing under a popup is hit.
stavo::Ref<Shell::ImageAdapter> Dimmer(stavo::SceneObject& parent);
// A text in the middle of its rectangle's height, placed across it by `alignment`. A text too large
// for the rectangle (a long translation) wraps at its width and shrinks, down to half of `fontSize`.
stavo::Ref<Shell::TextLabelAdapter> Label(stavo::SceneObject& parent, std::string name, const Place& place,
                                          std::string text, float fontSize, stavo::Color color = Colors::Ink,
                                          stavo::HorizontalTextAlignment alignment = stavo::HorizontalTextAlignment::Center);
// A button drawn with `look`; with a caption its label, centred on it, is its first child.
stavo::Ref<stavo::Button> Button(stavo::SceneObject& parent, std::string name, const Place& place,
                                 std::string caption = {}, float fontSize = 48, const ButtonLook& look = Secondary);
// An on-off box with a check mark drawn while it is on; a tap flips it (the listeners hear it).
stavo::Ref<stavo::Toggle> Toggle(stavo::SceneObject& parent, std::string name, const Place& place, bool isOn);
// A vertical scroll view filling `parent` from `top` units below its top to `bottom` units above its
// bottom and 20 units in from its sides, clipped to itself; returns its content, which grows downwards
// from the view's top with its preferred height (a layout group on it sets that).
stavo::SceneObject& ScrollList(stavo::SceneObject& parent, float top, float bottom);
// A button showing the named glyph, `iconSize` units square, as its first child (the icon code swaps).
stavo::Ref<stavo::Button> IconButton(stavo::SceneObject& parent, std::string name, const Place& place,
                                     std::string_view icon, float iconSize, const ButtonLook& look = Round);

// Runs `handler` on the screen when the button is clicked, while the screen exists.
template <class T>
void OnClick(const stavo::Ref<stavo::Button>& button, const stavo::Ref<T>& screen, void (T::*handler)()) {
  button->AddClickListener([screen, handler] {
    if (T* target = screen.Get()) (target->*handler)();
  });
}

}  // namespace Plovix::Scenes::Ui
