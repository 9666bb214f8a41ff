#pragma once
// Clips what is below it to its own UI rectangle, for drawing and for the pointer alike (scroll views
// show their content through one). Needs a RectTransform on the same object.

#include "Engine/Scene/Component.h"

namespace stavo {

class RectMask2D final : public Component {};

}  // namespace stavo
