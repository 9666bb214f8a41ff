#pragma once
// One item of custom content: a line item the game renders itself and reports back on. The item is
// handed to the game inside the loader's ContentLoaded arguments; the game disposes it when done.

#include <optional>
#include <string>

#include "Sdk/Ads/Engine/AdObject.h"

namespace Qalvi::QADE {

class CustomContentBase : public DisposalProtocol<AdObject> {
 public:
  using DisposalProtocol::Dispose;

  std::optional<std::string> lineItemId;
  std::optional<std::string> slotName;
  // The item's payload: a JSON text for the game.
  std::optional<std::string> JSONPayloadString;

  virtual void TrackClicked(const std::optional<std::string>& url) = 0;
  // Asks the engine to handle the click as well as track it.
  virtual void TrackAndHandleClicked(const std::optional<std::string>& url) = 0;
  virtual void TrackDisplayed() = 0;
  virtual void TrackFailedToDisplay(const std::optional<std::string>& message) = 0;
};

}  // namespace Qalvi::QADE
