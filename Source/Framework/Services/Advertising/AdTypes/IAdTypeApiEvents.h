#pragma once
// The events an ad type API offers, each bound to its type's own argument classes. Adding a handler
// here adds it to the internal adapter's event of the same meaning.

#include "Source/Framework/Services/Advertising/AdEventArgs/AdEventArgsBase.h"

namespace TovelGames::Framework::Services::Advertising::AdTypes {

template <class TArgs, class TFailedToDisplayArgs>
class IAdTypeApiEvent {
 public:
  virtual ~IAdTypeApiEvent() = default;
  virtual AdEventArgs::AdEvent<TArgs>& OnDisplayed() = 0;
  virtual AdEventArgs::AdEvent<TArgs>& OnClicked() = 0;
  virtual AdEventArgs::AdEvent<TFailedToDisplayArgs>& OnFailedToDisplay() = 0;
};

template <class TArgs>
class IAdTypeApiFailedMemoryThreshold {
 public:
  virtual ~IAdTypeApiFailedMemoryThreshold() = default;
  virtual AdEventArgs::AdEvent<TArgs>& OnFailedMemoryThreshold() = 0;
};

template <class TArgs>
class IAdTypeApiSkippableEvent {
 public:
  virtual ~IAdTypeApiSkippableEvent() = default;
  virtual AdEventArgs::AdEvent<TArgs>& OnSkipped() = 0;
};

template <class TArgs, class TFailedToLoadArgs>
class IAdTypeApiCacheableEvent {
 public:
  virtual ~IAdTypeApiCacheableEvent() = default;
  virtual AdEventArgs::AdEvent<TArgs>& OnLoaded() = 0;
  virtual AdEventArgs::AdEvent<TFailedToLoadArgs>& OnFailedToLoad() = 0;
};

template <class TArgs>
class IAdTypeApiDismissibleEvent {
 public:
  virtual ~IAdTypeApiDismissibleEvent() = default;
  virtual AdEventArgs::AdEvent<TArgs>& OnDismissed() = 0;
};

}  // namespace TovelGames::Framework::Services::Advertising::AdTypes
