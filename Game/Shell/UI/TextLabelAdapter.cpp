/*
 * Finds the label anew for each call and passes the call on, so a label added or destroyed later
 * is noticed without any notice to the adapter.
 */
#include "Game/Shell/UI/TextLabelAdapter.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/TextLabel.h"

namespace Plovix::Shell {

stavo::TextLabel* TextLabelAdapter::Label() const { return GetSceneObject().GetComponent<stavo::TextLabel>().Get(); }

void TextLabelAdapter::SetText(std::string text) {
  if (stavo::TextLabel* label = Label()) label->SetText(std::move(text));
}

const std::string& TextLabelAdapter::GetText() const {
  // GetText returns a reference, so the empty text must outlive the call; a local string would
  // leave it dangling.
  static const std::string kNoText;
  const stavo::TextLabel* label = Label();
  return label ? label->text() : kNoText;
}

stavo::Color TextLabelAdapter::color() const {
  const stavo::TextLabel* label = Label();
  return label ? label->color() : stavo::Color::White();
}

void TextLabelAdapter::SetColor(stavo::Color color) {
  if (stavo::TextLabel* label = Label()) label->SetColor(color);
}

}  // namespace Plovix::Shell
