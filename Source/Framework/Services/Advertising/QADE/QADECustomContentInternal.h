/*
 * Adapts an engine item to the interface used on the game-facing side: the getters read the item's
 * public fields directly, and the tracking calls are forwarded to it.
 */
#pragma once
// One custom-content item of the ad decision engine, as the game-facing CustomContent holds it. The
// engine item lives until the wrapper is disposed.

#include <memory>

#include "Sdk/Ads/Engine/CustomContentBase.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Advertising/AdTypes/ICustomContentInternal.h"
#include "Source/Framework/Services/Advertising/IAdvertisingInternalBase.h"

namespace TovelGames::Framework::Services::Advertising::QADE {

class QADECustomContentInternal final : public AdTypes::ICustomContentInternal, public IAdvertisingInternalBase {
 public:
  explicit QADECustomContentInternal(std::shared_ptr<::Qalvi::QADE::CustomContentBase> qadeCustomContent);

  // The three getters read the item at each call and cache nothing, so a change to its fields
  // shows at once.
  AdEventArgs::NullableText LineItemId() const override { return _qadeCustomContent->lineItemId; }
  AdEventArgs::NullableText SlotName() const override { return _qadeCustomContent->slotName; }
  AdEventArgs::NullableText PayloadJsonString() const override { return _qadeCustomContent->JSONPayloadString; }
  void TrackClicked(const AdEventArgs::NullableText& url) override;
  void TrackAndHandleClicked(const AdEventArgs::NullableText& url) override;
  void TrackDisplayed() override;
  void TrackFailedToDisplay(const AdEventArgs::NullableText& message) override;
  void Dispose() override;

 private:
  // Fixed at construction, which rejects null; the inline getters dereference it unchecked and
  // rely on that.
  const std::shared_ptr<::Qalvi::QADE::CustomContentBase> _qadeCustomContent;
  // Held by reference, so the logger has to outlive this wrapper.
  const Core::Logging::Logger& _logger;
};

}  // namespace TovelGames::Framework::Services::Advertising::QADE
