#pragma once
// The main menu's starter-pack button: its content appears when the offer runs, with the time left
// as days and hours and a fill that eases towards the remaining share of the offer window.

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Shell/Ads/IFillImage.h"
#include "Game/Shell/Localization/ITextElement.h"

namespace Plovix::Shell {

class StarterPackModel : public stavo::Component {
 public:
  // Scene data.
  stavo::Ref<stavo::SceneObject> PackButtonContent;
  stavo::Ref<ITextElement> TimeText;
  stavo::Ref<IFillImage> TimeRemaining;
  // The remaining share of the offer window that the fill moves to.
  float value = 0.0F;

  // Shows the button's content.
  virtual void ActivateModelPack();

 protected:
  void Update() override;
};

}  // namespace Plovix::Shell
