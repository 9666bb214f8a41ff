#include "Source/Framework/Services/Compliance/Dialogs/Views/TextClickHandler.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogLinkHandler.h"
#include "Source/Framework/Services/Compliance/Dialogs/IDialogBase.h"

namespace TovelGames::Framework::Services::Compliance {

TextClickHandler::TextClickHandler() : _logger(Core::Logging::Logger::Factory::Create<TextClickHandler>()) {}

void TextClickHandler::OnPointerClick(const stavo::PointerEventData& eventData) {
  const auto label = GetSceneObject().GetComponent<stavo::TextLabel>();
  if (!label) {
    _logger.Error("TextClickHandler must be used with the TextLabel component.");
    return;
  }
  // Dialogs are plain objects, not scene components, so this finds one only where a dialog is also a
  // component above the label.
  IDialogBase* sender = GetSceneObject().GetComponentInParent<IDialogBase>(true).Get();
  if (sender == nullptr) {
    _logger.Warn("There is no Dialog found as a parent of this object: " + GetSceneObject().Name());
  }
  const int linkIndex = label->FindIntersectingLink(eventData.position);
  if (linkIndex < 0) return;
  DialogLinkHandler::ProcessLinkId(label->linkInfo()[static_cast<std::size_t>(linkIndex)].linkId, sender);
}

}  // namespace TovelGames::Framework::Services::Compliance
