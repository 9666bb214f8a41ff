#pragma once
// A text element that only keeps its text and tint, for scenes without UI text.

#include <string>
#include <utility>

#include "Engine/Scene/Component.h"
#include "Game/Shell/Ads/IFillImage.h"
#include "Game/Shell/Localization/ITextElement.h"

namespace Plovix::Shell::Testing {

class TextLabel final : public stavo::Component, public ITextElement, public IColorable {
 public:
  void SetText(std::string text) override { text_ = std::move(text); }
  const std::string& GetText() const override { return text_; }
  stavo::Color color() const override { return color_; }
  void SetColor(stavo::Color color) override { color_ = color; }

 private:
  std::string text_;
  stavo::Color color_ = stavo::Color::White();
};

}  // namespace Plovix::Shell::Testing
