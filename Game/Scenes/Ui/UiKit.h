#pragma once
// The small pieces every scene builder lays its screens out with: a screen-filling canvas at the
// reference resolution, panels, labels and buttons, each a UI rectangle under its parent with the
// shell's adapters beside the engine's components, so screens reach them as ITextElement and IButton.
// Positions and sizes are in reference units (1080 × 1920, portrait). Main thread, while building a scene.

#include <string>

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Color.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Shell/UI/TextLabelAdapter.h"

namespace Plovix::Scenes::Ui {

inline constexpr stavo::Vector2 ReferenceResolution{1080, 1920};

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
stavo::Ref<Shell::TextLabelAdapter> Label(stavo::SceneObject& parent, std::string name, const Place& place,
                                          std::string text, float fontSize, stavo::Color color = stavo::Color::White());
// A button; with a caption its label is its first child.
stavo::Ref<stavo::Button> Button(stavo::SceneObject& parent, std::string name, const Place& place,
                                 std::string caption = {}, float fontSize = 48);

}  // namespace Plovix::Scenes::Ui
