/*
 * Lets the API load, query and destroy custom content by slot without knowing the engine. A load
 * returns nothing directly; the item or the error arrives through an event, so handlers should be
 * in place before the load is requested.
 */
#pragma once
// What the internal adapter does for custom content. Main thread only.

#include <string>

#include "Source/Framework/Services/Advertising/AdEventArgs/CustomContentEventArgs.h"

namespace TovelGames::Framework::Services::Advertising::AdTypes {

class IAdvertisingInternalCustomContent {
 public:
  virtual ~IAdvertisingInternalCustomContent() = default;

  // The event object belongs to the implementation and is handed out by reference, so it must live
  // as long as callers may use it.
  virtual AdEventArgs::AdEvent<AdEventArgs::CustomContentFailedToLoadEventArgs>& OnCustomContentFailedToLoad() = 0;
  virtual AdEventArgs::AdEvent<AdEventArgs::CustomContentLoadEventArgs>& OnCustomContentLoaded() = 0;
  virtual AdEventArgs::AdEvent<AdEventArgs::CustomContentFailedHandleClickEventArgs>&
  OnCustomContentFailedHandleClick() = 0;
  virtual AdEventArgs::AdEvent<AdEventArgs::CustomContentHandleClickEventArgs>& OnCustomContentHandleClick() = 0;

  // Covers the format as a whole and is matched by the unsubscribe call below.
  virtual void SubscribeCustomContentEvents() = 0;
  virtual void UnsubscribeCustomContentEvents() = 0;
  // Serves CustomContentApi::Load. No show method follows it, since the game displays the payload.
  virtual void PrecacheCustomContent(const std::string& adSlot) = 0;
  virtual void DestroyCustomContent(const std::string& adSlot) = 0;
  virtual bool CustomContentExists(const std::string& adSlot) = 0;
};

}  // namespace TovelGames::Framework::Services::Advertising::AdTypes
