#pragma once
// A text element that only keeps its text, for scenes without UI text.

#include <string>
#include <utility>

#include "Engine/Scene/Component.h"
#include "Game/Shell/Localization/ITextElement.h"

namespace Plovix::Shell::Testing {

class TextLabel final : public stavo::Component, public ITextElement {
 public:
  void SetText(std::string text) override { text_ = std::move(text); }
  const std::string& GetText() const override { return text_; }

 private:
  std::string text_;
};

}  // namespace Plovix::Shell::Testing
