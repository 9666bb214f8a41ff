/*
 * Wraps an ICustomContentInternal in the ICustomContent type that game code works with. The
 * wrapper caches nothing: reads such as the payload are fetched from the item on each call, and
 * tracking reports go back to that same item. Game code is expected to display the payload, report
 * what happened to it, and call Dispose when finished.
 */
#pragma once
// The game's handle on one loaded custom-content item: every member goes to the adapter's item.

#include <memory>

#include "Source/Framework/Services/Advertising/AdTypes/ICustomContentInternal.h"

namespace TovelGames::Framework::Services::Advertising::AdTypes {

class CustomContent final : public ICustomContent {
 public:
  // The pointer must not be null, since the members dereference it without a check.
  explicit CustomContent(std::shared_ptr<ICustomContentInternal> customContentInternal)
      : _customContentInternal(std::move(customContentInternal)) {}

  AdEventArgs::NullableText LineItemId() const override { return _customContentInternal->LineItemId(); }
  AdEventArgs::NullableText SlotName() const override { return _customContentInternal->SlotName(); }
  AdEventArgs::NullableText PayloadJsonString() const override { return _customContentInternal->PayloadJsonString(); }
  void TrackClicked(const AdEventArgs::NullableText& url) override { _customContentInternal->TrackClicked(url); }
  void TrackAndHandleClicked(const AdEventArgs::NullableText& url) override {
    _customContentInternal->TrackAndHandleClicked(url);
  }
  void TrackDisplayed() override { _customContentInternal->TrackDisplayed(); }
  void TrackFailedToDisplay(const AdEventArgs::NullableText& message) override {
    _customContentInternal->TrackFailedToDisplay(message);
  }
  // Has to be called explicitly: destroying this wrapper only drops its reference to the item and
  // does not call Dispose. The pointer is kept afterwards, so later calls would still reach the
  // same item.
  void Dispose() override { _customContentInternal->Dispose(); }

 private:
  // Shared ownership keeps the adapter's item alive for as long as this handle exists.
  std::shared_ptr<ICustomContentInternal> _customContentInternal;
};

}  // namespace TovelGames::Framework::Services::Advertising::AdTypes
