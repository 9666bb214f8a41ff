#pragma once
// A single-line text entry of a dialog view: the player's typing lands in its text.

#include <string>

#include "Engine/Scene/Component.h"

namespace TovelGames::Framework::Services::Compliance {

class TextInputField final : public stavo::Component {
 public:
  const std::string& text() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }

 private:
  std::string _text;
};

}  // namespace TovelGames::Framework::Services::Compliance
