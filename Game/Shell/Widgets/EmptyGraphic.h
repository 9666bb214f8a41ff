#pragma once
// A UI graphic that draws nothing but takes the pointer like any other: an invisible touch area.

#include "Engine/UI/Graphic.h"

namespace Plovix::Shell {

class EmptyGraphic final : public stavo::Graphic {
 public:
  void Draw(stavo::UIDrawContext&) const override {}
};

}  // namespace Plovix::Shell
