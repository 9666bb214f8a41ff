#pragma once
// The full-screen container that the native platform helper draws for a creative, as the engine-side
// controllers hold it. Creating one asks the helper for a container peer; the helper then answers by
// messages (frame phase 4): created (a creative may be shown in it only from then on), visible, the
// player's wish to close, destroyed. Each message reaches the delegate, with this container, while
// the container is registered and the delegate alive; no message means hidden.
//
// Ownership: whoever creates a container keeps it (the process-wide registry holds it weakly) until
// CloseAd; the container holds its delegate weakly. A container the helper could not make has the
// empty handle: nothing is registered, closing it sends nothing, no message reaches it. A hash that a
// live container already holds leaves the newcomer unregistered rather than failing the caller.
// Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "Sdk/Ads/Engine/IAdContainer.h"
#include "Sdk/Ads/Engine/IInterstitialAdContainerDelegate.h"
#include "Sdk/Ads/Native/NativeAdRegistry.h"
#include "Sdk/Ads/Native/NativeHandle.h"
#include "Sdk/Ads/Stavo/StavoQadeNativeMessageTypes.h"

namespace Qalvi::QADE {

class InterstitialAdContainer final : public IAdContainer {
 public:
  using NativeMessageType = AdContainerNativeMessageType;

  // Asks the helper for the container and registers it under the peer's handle.
  static std::shared_ptr<InterstitialAdContainer> Create(std::weak_ptr<IInterstitialAdContainerDelegate> adDelegate);
  ~InterstitialAdContainer() override;
  InterstitialAdContainer(const InterstitialAdContainer&) = delete;
  InterstitialAdContainer& operator=(const InterstitialAdContainer&) = delete;

  const NativeHandle& GetNativeHandle() const { return handle_; }

  // Asks the helper to close the container (again on every call) and stops its messages.
  void CloseAd() override;

  // The entry point of the helper's container messages: a JSON object text naming the peer by its
  // "hashCode". A message for no registered container is dropped with a warning.
  static void RaiseEventForNativeMessage(const std::optional<std::string>& message, NativeMessageType type);

 private:
  using Registry = NativeAdRegistry<InterstitialAdContainer>;

  explicit InterstitialAdContainer(std::weak_ptr<IInterstitialAdContainerDelegate> adDelegate);

  NativeHandle handle_;
  std::weak_ptr<IInterstitialAdContainerDelegate> adDelegate_;
  Registry registration_;
};

}  // namespace Qalvi::QADE
