#pragma once
// The tutorial mask as a scene carries it: the darkening layer with its "UI/Mask" material, the
// template of its off-screen renderer (a camera with a canvas of its own, far from the game's view)
// and the template of one square (the "tutorial-mask" sprite: an opaque core on clear margins, so that a
// rectangle sized as the tutorials size a board cell uncovers that cell alone). Scene builders call
// AddTutorialMaskLayer once; the tutorials reach the result through IUIMask. Main thread.

#include <string_view>

#include "Engine/Scene/Prefab.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/Transform.h"
#include "Game/Shell/UI/UIMaskComponent.h"

namespace Plovix::Shell::TutorialMaskTemplates {

inline constexpr std::string_view LAYER_NAME = "UIMask";

stavo::Prefab MaskSquare();
stavo::Prefab MaskRenderer();

// A hidden layer stretched over `parent`, which must cover the screen (a screen canvas or a rectangle
// stretched over one); it takes no pointer input, so what it darkens stays usable. Place it above what
// it darkens and below what explains the step (the tutorial popups): it draws in sibling order.
stavo::Ref<UIMaskComponent> AddTutorialMaskLayer(stavo::Transform& parent);

}  // namespace Plovix::Shell::TutorialMaskTemplates
