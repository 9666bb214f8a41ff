#pragma once
// One loaded custom-content item as the ad engine adapter holds it; the game displays its payload
// itself and reports back what happened to it.

#include "Source/Framework/Services/Advertising/AdEventArgs/AdEventArgsBase.h"

namespace TovelGames::Framework::Services::Advertising::AdTypes {

class ICustomContentInternal {
 public:
  virtual ~ICustomContentInternal() = default;

  virtual AdEventArgs::NullableText LineItemId() const = 0;
  virtual AdEventArgs::NullableText SlotName() const = 0;
  // The item's JSON payload as delivered.
  virtual AdEventArgs::NullableText PayloadJsonString() const = 0;
  virtual void TrackClicked(const AdEventArgs::NullableText& url) = 0;
  virtual void TrackAndHandleClicked(const AdEventArgs::NullableText& url) = 0;
  virtual void TrackDisplayed() = 0;
  virtual void TrackFailedToDisplay(const AdEventArgs::NullableText& message) = 0;
  // Releases the item at the engine.
  virtual void Dispose() = 0;
};

// The game's handle on one item.
class ICustomContent : public ICustomContentInternal {};

}  // namespace TovelGames::Framework::Services::Advertising::AdTypes
