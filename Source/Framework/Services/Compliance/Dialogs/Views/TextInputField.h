#pragma once
// A single-line text entry of a dialog view: the player's typing lands in its text. It is the engine's
// InputField on the same object (DialogViewLayout::AddInputField builds both), seen as its text; without
// one it reads empty and drops what is set.

#include <string>

#include "Engine/Scene/Component.h"

namespace stavo {
class InputField;
}

namespace TovelGames::Framework::Services::Compliance {

class TextInputField final : public stavo::Component {
 public:
  const std::string& text() const;
  void SetText(std::string text);

 private:
  stavo::InputField* Field() const;
};

}  // namespace TovelGames::Framework::Services::Compliance
