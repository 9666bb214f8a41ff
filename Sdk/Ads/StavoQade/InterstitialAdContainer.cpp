/*
 * Joins one container object to its native peer in both directions. Create and CloseAd call out
 * through the native interface; the helper's messages come back through a single static route,
 * which finds the container by its handle in the registry and passes the event to its delegate.
 */
#include "Sdk/Ads/StavoQade/InterstitialAdContainer.h"

#include <utility>

#include "Sdk/Ads/Engine/AdJson.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Stavo/StavoQadeNativeInterface.h"
#include "Sdk/Ads/Stavo/StavoQadeNativeMessageRoutes.h"

namespace Qalvi::QADE {

namespace {

void ReceiveContainerMessage(const std::optional<std::string>& message, std::int32_t type) {
  InterstitialAdContainer::RaiseEventForNativeMessage(message, static_cast<AdContainerNativeMessageType>(type));
}

}  // namespace

InterstitialAdContainer::InterstitialAdContainer(std::weak_ptr<IInterstitialAdContainerDelegate> adDelegate)
    : adDelegate_(std::move(adDelegate)) {}

// The static initialiser runs on the first call only and before the peer is requested, so a
// receiver is in place when the helper starts to send messages.
std::shared_ptr<InterstitialAdContainer> InterstitialAdContainer::Create(
    std::weak_ptr<IInterstitialAdContainerDelegate> adDelegate) {
  // Messages can only concern a container once one exists.
  static const bool routed =
      (StavoQadeNativeMessageRoutes::Install(StavoQadeMessageRoute::Container, &ReceiveContainerMessage), true);
  static_cast<void>(routed);
  std::shared_ptr<InterstitialAdContainer> container(new InterstitialAdContainer(std::move(adDelegate)));
  container->handle_ = StavoQadeNativeInterface::CreateInterstitialAdContainer();
  container->registration_.Enter(container->handle_, container);
  return container;
}

// Covers a container dropped without CloseAd; after CloseAd this leaves a second time.
InterstitialAdContainer::~InterstitialAdContainer() { registration_.Leave(handle_); }

void InterstitialAdContainer::CloseAd() {
  StavoQadeNativeInterface::CloseAdContainer(handle_);
  // Once the handle has left the registry, a later destroyed message finds no container, so the
  // delegate does not hear of it.
  registration_.Leave(handle_);
}

void InterstitialAdContainer::RaiseEventForNativeMessage(const std::optional<std::string>& message,
                                                         NativeMessageType type) {
  const NativeHandle handle = StavoQadeNativeInterface::GetNativeHandle(AdJson::ReadObject(message));
  // This shared pointer keeps the container alive through the delegate call, even if the delegate
  // gives up its own reference there.
  const std::shared_ptr<InterstitialAdContainer> container = Registry::Map().Get(handle);
  if (!container) {
    AdLogger::Warning("InterstitialAdContainer: RaiseEventForNativeMessage() Native AdContainer handle not found.");
    return;
  }
  const std::shared_ptr<IInterstitialAdContainerDelegate> adDelegate = container->adDelegate_.lock();
  if (!adDelegate) return;
  switch (type) {
    case NativeMessageType::AdContainerCreated:
      adDelegate->OnAdContainerCreated(container);
      break;
    case NativeMessageType::AdContainerDestroyed:
      adDelegate->OnAdContainerDestroyed(container);
      break;
    case NativeMessageType::AdContainerVisible:
      adDelegate->OnAdContainerVisible(container);
      break;
    case NativeMessageType::UserRequestedClose:
      adDelegate->OnUserRequestedClose(container);
      break;
  }
}

}  // namespace Qalvi::QADE
