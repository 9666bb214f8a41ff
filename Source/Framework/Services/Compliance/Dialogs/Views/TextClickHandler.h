#pragma once
// On a clickable rich-text label of a dialog view: a tap on one of the label's links goes to the
// dialog link handler.

#include "Engine/Scene/Component.h"
#include "Engine/UI/IPointerClickHandler.h"
#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Services::Compliance {

class TextClickHandler final : public stavo::Component, public stavo::IPointerClickHandler {
 public:
  TextClickHandler();

  void OnPointerClick(const stavo::PointerEventData& eventData) override;

 private:
  const Core::Logging::Logger& _logger;
};

}  // namespace TovelGames::Framework::Services::Compliance
