/*
 * Looks the engine's field up again on each call instead of holding it, so a read or write reaches
 * the InputField the object has at that moment.
 */
#include "Source/Framework/Services/Compliance/Dialogs/Views/TextInputField.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/InputField.h"

namespace TovelGames::Framework::Services::Compliance {

stavo::InputField* TextInputField::Field() const { return GetSceneObject().GetComponent<stavo::InputField>().Get(); }

const std::string& TextInputField::text() const {
  // Static because text() returns a reference, which has to stay valid after the call.
  static const std::string kNoText;
  const stavo::InputField* field = Field();
  return field ? field->text() : kNoText;
}

void TextInputField::SetText(std::string text) {
  if (stavo::InputField* field = Field()) field->SetText(std::move(text));
}

}  // namespace TovelGames::Framework::Services::Compliance
