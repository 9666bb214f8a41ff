#pragma once
// Marks an element that a notched phone's safe area would move. No behaviour on this platform.

#include "Engine/Scene/Component.h"

namespace Plovix::Shell {

class MoveForIphoneX final : public stavo::Component {};

}  // namespace Plovix::Shell
