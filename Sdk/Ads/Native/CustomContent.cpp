/*
 * Hands one item's texts to the game and turns each report about it into one static call of the
 * native SDK, keyed by the line item id. The reports keep no state here; the one thing remembered
 * is whether Dispose() ran, so the SDK is told of the end at most once.
 */
#include "Sdk/Ads/Native/CustomContent.h"

#include <utility>

#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Native/NativeInterface.h"

namespace Qalvi::QADE {

// The loader is held weakly, so an item the game keeps does not keep its loader alive.
CustomContent::CustomContent(const std::shared_ptr<NativeCustomContentLoader>& loader,
                             std::optional<std::string> lineItemId, std::optional<std::string> slotName,
                             std::optional<std::string> payloadString)
    : loader_(loader) {
  this->lineItemId = std::move(lineItemId);
  this->slotName = std::move(slotName);
  JSONPayloadString = std::move(payloadString);
}

CustomContent::~CustomContent() {
  if (!DisposedForRunTime()) AdLogger::Warning("Dispose() has not been called. The Custom Content object is leaking.");
}

void CustomContent::TrackClicked(const std::optional<std::string>& url) {
  NativeInterface::CallStatic(NativeInterface::TrackClickedCustomContentMethod, lineItemId, url);
}

void CustomContent::TrackAndHandleClicked(const std::optional<std::string>& url) {
  NativeInterface::CallStatic(NativeInterface::TrackAndHandleClickedCustomContentMethod, lineItemId, url);
}

void CustomContent::TrackDisplayed() {
  NativeInterface::CallStatic(NativeInterface::TrackDisplayedCustomContentMethod, lineItemId);
}

void CustomContent::TrackFailedToDisplay(const std::optional<std::string>& message) {
  NativeInterface::CallStatic(NativeInterface::TrackFailedToDisplayCustomContentMethod, lineItemId, message);
}

// The flag is set for either argument, so after Dispose(false) a later Dispose(true) sends
// nothing.
void CustomContent::Dispose(bool disposing) {
  if (disposed_) return;
  if (disposing) NativeInterface::CallStatic(NativeInterface::DestroyCustomContentMethod, lineItemId);
  disposed_ = true;
}

}  // namespace Qalvi::QADE
