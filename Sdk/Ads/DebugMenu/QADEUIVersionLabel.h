#pragma once
// The debug menu's version strip: the ad engine SDK's version and the engine's, written once into the
// text label of the same object on the component's first frame (its Start) and logged. Main thread.

#include "Engine/Scene/Component.h"

namespace Qalvi::QADE::DebugMenu {

class QADEUIVersionLabel final : public stavo::Component {
 protected:
  void Start() override;
};

}  // namespace Qalvi::QADE::DebugMenu
