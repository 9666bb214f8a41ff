#include "Source/Framework/Services/Compliance/Dialogs/Views/LoadingDialogView.h"

#include "Engine/Core/Time.h"
#include "Engine/Rendering/Sprites.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace TovelGames::Framework::Services::Compliance {

namespace {

constexpr float kSpinnerSize = 200;

}  // namespace

// The view object is the spinner itself, in the middle of the screen: it is what turns.
stavo::Ref<LoadingDialogView> LoadingDialogView::Build(stavo::SceneObject& viewObject) {
  auto rect = viewObject.GetComponent<stavo::RectTransform>();
  rect->SetAnchorMin({0.5f, 0.5f});
  rect->SetAnchorMax({0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition({0, 0});
  rect->SetSizeDelta({kSpinnerSize, kSpinnerSize});
  auto spinner = viewObject.AddComponent<stavo::Image>();
  spinner->SetSprite(stavo::Sprites::Load("loading-circle"));
  return viewObject.AddComponent<LoadingDialogView>();
}

// About the axis pointing out of the screen, which is the negative z axis.
void LoadingDialogView::Update() {
  GetSceneObject().GetTransform().Rotate({0.0f, 0.0f, -speed * stavo::Time::deltaTime()});
}

}  // namespace TovelGames::Framework::Services::Compliance
