#pragma once
// One value of a screen panel's geometry tweened in real time with an ease-in cubic, so that panels also
// move while the game time stands still. Nothing happens to a panel that is gone.

#include <functional>

#include "Engine/Scene/Ref.h"
#include "Engine/UI/RectTransform.h"

namespace Plovix::Shell::MenuSystem {

// `apply` writes each step's value into the panel; `done` runs with the panel when the tween ends.
void TweenPanelValue(const stavo::Ref<stavo::RectTransform>& panel, float from, float to, float duration,
                     std::function<void(stavo::RectTransform&, float)> apply,
                     std::function<void(stavo::RectTransform&)> done);

}  // namespace Plovix::Shell::MenuSystem
