#pragma once
// A screen of the screen stack. Screens are scene components; callers tell them apart by their class.

#include "Engine/Scene/Component.h"

namespace Plovix::Shell {

class Menu : public stavo::Component {
 public:
  ~Menu() override = default;
};

}  // namespace Plovix::Shell
