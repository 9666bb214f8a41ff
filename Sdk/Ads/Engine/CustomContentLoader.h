#pragma once
// Loads the custom content of one slot and tells, through its events, what was loaded and how clicks
// were handled. Events are raised on the main thread with the loader as sender.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Sdk/Ads/Engine/AdEvent.h"
#include "Sdk/Ads/Engine/AdObject.h"
#include "Sdk/Ads/Engine/CustomContentBase.h"

namespace Qalvi::QADE {

class CustomContentLoader : public DisposalProtocol<AdObject> {
 public:
  // A new object has every field none.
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
  using ContentEvent = TypedAdEvent<CustomContentLoader, ContentLoadedEventArgs>;
  using ClickEvent = TypedAdEvent<CustomContentLoader, ClickEventArgs>;

  using DisposalProtocol::Dispose;

  virtual std::optional<std::string> SlotName() const = 0;
  virtual void loadCustomContent(const std::optional<std::string>& adSlotName) = 0;
  // The loaded items of a loaded-content message.
  virtual ContentLoadedEventArgs CreateCustomContent(const std::optional<std::string>& message) = 0;

  ContentEvent ContentFailedToLoad;
  ContentEvent ContentLoaded;
  ClickEvent HandledClick;
  ClickEvent FailedHandleClick;
};

}  // namespace Qalvi::QADE
