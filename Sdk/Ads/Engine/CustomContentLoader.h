#pragma once
// Loads the custom content of one slot.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Sdk/Ads/Engine/CustomContentBase.h"

namespace Qalvi::QADE {

class CustomContentLoader {
 public:
  struct ContentLoadedEventArgs {
    std::optional<std::vector<std::shared_ptr<CustomContentBase>>> customContents;
    std::optional<std::string> errorMessage;
    std::optional<std::string> adSlotName;
  };
  struct ClickEventArgs {
    std::optional<std::string> adSlotName;
    std::optional<std::string> lineItemId;
    std::optional<std::string> urlString;
    std::optional<std::string> errorMessage;
  };

  virtual ~CustomContentLoader() = default;
  virtual std::optional<std::string> SlotName() const = 0;
};

}  // namespace Qalvi::QADE
