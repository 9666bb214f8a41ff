#pragma once
// The custom-content loader on the native path: a wrapper around one loader object of the native ad
// SDK, made without a slot; each load names the slot. The SDK answers in the bar form
// hash|slot|…, a loaded answer carrying its items as lineItemId:slotName:payload pieces, the payload
// the item's JSON text in Base64. Each answer is raised only when the event has a listener, with the
// loader as sender; unknown hashes are skipped silently.
//
// Made through Create (registered by its Java object's handle); the caller owns it and disposes it
// once, with Dispose(). The items it hands out belong to the game. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Sdk/Ads/Engine/CustomContentLoader.h"
#include "Sdk/Ads/Native/NativeAdRegistry.h"
#include "Sdk/Ads/Native/NativeHandle.h"

namespace Qalvi::QADE {

class NativeCustomContentLoader final : public CustomContentLoader,
                                        public std::enable_shared_from_this<NativeCustomContentLoader> {
 public:
  using CustomContentLoader::Dispose;

  static constexpr std::string_view LOG_TAG = "CustomContentLoader";

  enum class NativeMessageType : std::int32_t {
    ContentLoaded = 0,
    ContentFailedToLoad = 1,
    HandledClick = 2,
    FailedHandleClick = 3
  };

  static std::shared_ptr<NativeCustomContentLoader> Create();

  static void RaiseEventForNativeMessage(const std::optional<std::string>& message, std::int32_t type);
  static WeakReferenceMap<NativeCustomContentLoader>& ExistingLoaders() { return Registry::Map(); }

  const NativeHandle& Handle() const { return handle_; }

  // The slot of the last load.
  std::optional<std::string> SlotName() const override { return slotName_; }
  void loadCustomContent(const std::optional<std::string>& adSlotName) override;
  // The items of a loaded message hash|slot|item|…; the slot name is left to the caller. Throws
  // sys::FormatException for an item that is not lineItemId:slotName:Base64.
  ContentLoadedEventArgs CreateCustomContent(const std::optional<std::string>& message) override;
  // Only Dispose(true) destroys the Java object.
  void Dispose(bool disposing) override;

 private:
  using Registry = NativeAdRegistry<NativeCustomContentLoader>;

  NativeCustomContentLoader() = default;

  std::optional<std::string> slotName_;
  NativeHandle handle_;
  Registry registration_;
  bool disposed_ = false;
};

}  // namespace Qalvi::QADE
