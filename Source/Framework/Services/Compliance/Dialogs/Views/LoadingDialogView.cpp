#include "Source/Framework/Services/Compliance/Dialogs/Views/LoadingDialogView.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

namespace TovelGames::Framework::Services::Compliance {

stavo::Ref<LoadingDialogView> LoadingDialogView::Build(stavo::SceneObject& viewObject) {
  return viewObject.AddComponent<LoadingDialogView>();
}

// About the axis pointing out of the screen, which is the negative z axis.
void LoadingDialogView::Update() {
  GetSceneObject().GetTransform().Rotate({0.0f, 0.0f, -speed * stavo::Time::deltaTime()});
}

}  // namespace TovelGames::Framework::Services::Compliance
