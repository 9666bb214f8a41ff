#pragma once
// One item of custom content as the native custom-content loader hands it to the game: its line item,
// slot and JSON payload, and the reports about it, each one static call of the native ad SDK by line
// item id (sent whenever the bridge is started). Belongs to the game once handed over; disposed on
// its own, independently of its loader. Released without Dispose(), it warns that it leaks.
// Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "Sdk/Ads/Engine/CustomContentBase.h"

namespace Qalvi::QADE {

class NativeCustomContentLoader;

class CustomContent final : public CustomContentBase {
 public:
  CustomContent(const std::shared_ptr<NativeCustomContentLoader>& loader, std::optional<std::string> lineItemId,
                std::optional<std::string> slotName, std::optional<std::string> payloadString);
  ~CustomContent() override;

  // The loader that made the item, while it lives.
  std::shared_ptr<NativeCustomContentLoader> Loader() const { return loader_.lock(); }

  void TrackClicked(const std::optional<std::string>& url) override;
  void TrackAndHandleClicked(const std::optional<std::string>& url) override;
  void TrackDisplayed() override;
  void TrackFailedToDisplay(const std::optional<std::string>& message) override;
  // Dispose(false) marks the item disposed without telling the SDK.
  void Dispose(bool disposing) override;

 private:
  std::weak_ptr<NativeCustomContentLoader> loader_;
  bool disposed_ = false;
};

}  // namespace Qalvi::QADE
