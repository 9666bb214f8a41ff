#pragma once
// The loading screen: its object spins in the screen plane at a fixed speed in game time.

#include "Engine/Scene/Ref.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/ViewAbstract.h"

namespace TovelGames::Framework::Services::Compliance {

class LoadingDialogView final : public ViewAbstract {
 public:
  static stavo::Ref<LoadingDialogView> Build(stavo::SceneObject& viewObject);

  // Degrees per second.
  float speed = 200.0f;

 protected:
  void Update() override;
};

}  // namespace TovelGames::Framework::Services::Compliance
