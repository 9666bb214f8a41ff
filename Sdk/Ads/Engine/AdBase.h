#pragma once
// The base of the banner, interstitial and rewarded wrappers and of DynamicAdPlacement: the disposal
// protocol and the plain event AdFailedToLoad, raised on the main thread with the ad as sender. When the
// ad kind already declares AdFailedToLoad (interstitial, rewarded), that event is the one raised;
// otherwise the base holds its own. `Sender` is the type handlers see, the ad kind unless given.

#include "Sdk/Ads/Engine/AdEvent.h"
#include "Sdk/Ads/Engine/AdObject.h"

namespace Qalvi::QADE {

namespace detail {

template <class AdKind>
concept DeclaresAdFailedToLoad = requires(AdKind& ad) { ad.AdFailedToLoad; };

template <class AdKind, class Sender, bool declared = DeclaresAdFailedToLoad<AdKind>>
struct AdFailedToLoadEvent {
  PlainAdEvent<Sender> AdFailedToLoad;
};
template <class AdKind, class Sender>
struct AdFailedToLoadEvent<AdKind, Sender, true> {};

}  // namespace detail

template <class AdKind, class Sender = AdKind>
class AdBase : public DisposalProtocol<AdKind>, public detail::AdFailedToLoadEvent<AdKind, Sender> {
 public:
  using DisposalProtocol<AdKind>::Dispose;

  virtual void OnAdFailedToLoad() { raiseEvent(this->AdFailedToLoad); }

 protected:
  // Calls the plain event's handlers, if any, with this ad as sender.
  void raiseEvent(PlainAdEvent<Sender>& event) { event.Raise(static_cast<const Sender*>(this)); }
};

}  // namespace Qalvi::QADE
