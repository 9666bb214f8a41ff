#include "Sdk/Ads/Native/NativeDynamicAdPlacement.h"

#include <vector>

#include "Base/Format.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Native/NativeAdMessage.h"
#include "Sdk/Ads/Native/NativeInterface.h"

namespace Qalvi::QADE {

std::shared_ptr<NativeDynamicAdPlacement> NativeDynamicAdPlacement::Create(const std::optional<std::string>& slotName,
                                                                           std::int32_t maxAdWidth,
                                                                           std::int32_t maxAdHeight) {
  std::shared_ptr<NativeDynamicAdPlacement> placement(new NativeDynamicAdPlacement());
  placement->SlotName = slotName;
  placement->handle_ = NativeInterface::CallStatic<NativeHandle>(
      NativeInterface::CreateDAPViewMethod, NativeInterface::CurrentActivity(), slotName, maxAdWidth, maxAdHeight);
  placement->registration_.Enter(placement->handle_, placement);
  return placement;
}

NativeDynamicAdPlacement::~NativeDynamicAdPlacement() {
  if (!DisposedForRunTime()) AdLogger::Warning("Dispose() has not been called.  This DynamicAdPlacement object is leaking.");
}

void NativeDynamicAdPlacement::RaiseEventForNativeMessage(const std::optional<std::string>& message,
                                                          std::int32_t type) {
  if (!message || message->empty()) {
    AdLogger::Warning("NativeDynamicAdPlacement RaiseEventForNativeMessage has invalid message");
    return;
  }
  const std::vector<std::string> pieces = SplitNativeMessage(*message, ':');
  const auto placement = Registry::Find(pieces[0]);
  if (!placement) {
    AdLogger::Warning("RaiseEventForNativeMessage() DAP handle not found.");
    return;
  }
  const auto event = [&placement](NativeMessageType kind) -> Event* {
    switch (kind) {
      case NativeMessageType::DAPIconLoaded:
        return &placement->DAPIconLoaded;
      case NativeMessageType::DAPIconDisplayed:
        return &placement->DAPIconDisplayed;
      case NativeMessageType::DAPIconClicked:
        return &placement->DAPIconClicked;
      case NativeMessageType::DAPIconFailedToDisplay:
        return &placement->DAPIconFailedToDisplay;
      case NativeMessageType::FullScreenAdDisplayed:
        return &placement->FullScreenAdDisplayed;
      case NativeMessageType::FullScreenAdClicked:
        return &placement->FullScreenAdClicked;
      case NativeMessageType::FullScreenAdFailedToDisplay:
        return &placement->FullScreenAdFailedToDisplay;
      case NativeMessageType::FullScreenAdFailedToLoad:
        return &placement->FullScreenAdFailedToLoad;
      default:
        return nullptr;
    }
  };
  const auto kind = static_cast<NativeMessageType>(type);
  const AdText surface = pieces.size() >= 2 ? AdText(pieces[1]) : std::nullopt;
  if (kind == NativeMessageType::DAPFailedMemoryThreshold) {
    // The surface comes before the stage here, unlike in the rewarded ad's message.
    if (pieces.size() >= 3) placement->raiseEvent(placement->DAPFailedMemoryThreshold, surface, AdText(pieces[2]));
  } else if (kind == NativeMessageType::FullScreenAdDismissed) {
    if (pieces.size() >= 3) placement->raiseEvent(placement->FullScreenAdDismissed, surface, pieces[2] == "1");
  } else if (Event* plain = event(kind); plain != nullptr && pieces.size() >= 2) {
    placement->raiseEvent(*plain, surface);
  }
}

void NativeDynamicAdPlacement::RaiseEventForNativeJsonMessage(const std::optional<std::string>& message,
                                                              std::int32_t type) {
  const auto parsed = NativeAdMessage::CreateFromJson(message);
  if (!parsed) return;
  const auto placement = Registry::Find(parsed->objectHashCode);
  if (!placement) {
    AdLogger::Warning("RaiseEventForNativeJsonMessage() DAP handle not found.");
    return;
  }
  if (static_cast<NativeMessageType>(type) == NativeMessageType::FullScreenAdLoaded) {
    placement->FullScreenAdLoaded.RaiseWith(placement.get(), parsed->surfaceName, parsed->loadedAdDetails);
  }
}

void NativeDynamicAdPlacement::SetPosition(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
  x_ = x;
  y_ = y;
  width_ = width;
  height_ = height;
}

void NativeDynamicAdPlacement::Precache() {
  if (handle_.HasObject()) NativeInterface::CallStatic(NativeInterface::PrecacheDAPMethod, handle_);
}

void NativeDynamicAdPlacement::Show(const AdText& surfaceName) {
  AdLogger::Info(sys::Format("show DAP icon surfaceName {0}, x {1} y {2} w {3} h {4}", surfaceName.value_or(""), x_, y_,
                             width_, height_));
  if (!handle_.HasObject()) return;
  NativeInterface::CallStatic(NativeInterface::ShowDAPIconMethod, NativeInterface::CurrentActivity(), handle_,
                              surfaceName, x_, y_, width_, height_);
}

void NativeDynamicAdPlacement::Hide() {
  if (handle_.HasObject()) NativeInterface::CallStatic(NativeInterface::DAPHideIconMethod, handle_);
}

void NativeDynamicAdPlacement::Dispose(bool) {
  if (disposed_) return;
  if (handle_.HasObject()) NativeInterface::CallStatic(NativeInterface::DestroyDAPMethod, handle_);
  registration_.Leave(handle_);
  disposed_ = true;
}

}  // namespace Qalvi::QADE
