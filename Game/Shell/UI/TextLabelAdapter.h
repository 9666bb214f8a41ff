#pragma once
// The engine's TextLabel on the same object, as the shell's screens see a text: an ITextElement that
// can be tinted (IColorable). Add it next to the label; it keeps no text or colour of its own, so what
// the label shows and what the screens read are always the same. Until a label is on the object (or
// after it is destroyed) texts and colours set through it are dropped and it reads an empty text in
// white. Main thread only, like the label.

#include <string>

#include "Engine/Rendering/Color.h"
#include "Engine/Scene/Component.h"
#include "Game/Shell/Ads/IFillImage.h"
#include "Game/Shell/Localization/ITextElement.h"

namespace stavo {
class TextLabel;
}

namespace Plovix::Shell {

class TextLabelAdapter final : public stavo::Component, public ITextElement, public IColorable {
 public:
  void SetText(std::string text) override;
  const std::string& GetText() const override;

  stavo::Color color() const override;
  void SetColor(stavo::Color color) override;

 private:
  stavo::TextLabel* Label() const;
};

}  // namespace Plovix::Shell
