#pragma once
// The two controls the game scene's code switches, as the shell's interfaces over the engine's
// widgets on the same object: a label (ITextElement over stavo::TextLabel) and a button (IButton over
// stavo::Button). Each finds its widget when it is created and keeps it for its lifetime; a missing
// widget throws sys::InvalidOperationException there. Main thread only.

#include <string>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextLabel.h"
#include "Game/Shell/Localization/ITextElement.h"
#include "Game/Shell/Menus/IButton.h"

namespace Plovix::Scenes {

class SceneLabel final : public stavo::Component, public Shell::ITextElement {
 public:
  SceneLabel();

  void SetText(std::string text) override { label_->SetText(std::move(text)); }
  const std::string& GetText() const override { return label_->text(); }

 private:
  stavo::Ref<stavo::TextLabel> label_;
};

class SceneButton final : public stavo::Component, public Shell::IButton {
 public:
  SceneButton();

  bool interactable() const override { return button_->interactable(); }
  void SetInteractable(bool interactable) override { button_->SetInteractable(interactable); }

 private:
  stavo::Ref<stavo::Button> button_;
};

}  // namespace Plovix::Scenes
