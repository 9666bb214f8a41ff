#pragma once
// One item of custom content: a line item the game renders itself and reports back on.

#include <optional>
#include <string>

namespace Qalvi::QADE {

class CustomContentBase {
 public:
  virtual ~CustomContentBase() = default;

  std::optional<std::string> lineItemId;
  std::optional<std::string> slotName;
  std::optional<std::string> JSONPayloadString;

  virtual void TrackClicked(const std::optional<std::string>& url) = 0;
  // Asks the engine to handle the click as well as track it.
  virtual void TrackAndHandleClicked(const std::optional<std::string>& url) = 0;
  virtual void TrackDisplayed() = 0;
  virtual void TrackFailedToDisplay(const std::optional<std::string>& message) = 0;
  // Destroys the item on the engine's side; later calls do nothing.
  virtual void Dispose() = 0;
};

}  // namespace Qalvi::QADE
