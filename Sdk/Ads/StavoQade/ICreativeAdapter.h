#pragma once
// What an engine-side ad-slot controller does with the creative adapter of one line item: load it, show
// it (directly, or inside a full-screen container), follow its visibility and closing, read its network
// and revenue facts for the reports, and destroy it. The adapter answers through the controller's
// ICreativeAdapterDelegate. The controller owns its adapter; the container passed in stays the
// caller's. Main thread.

#include <optional>
#include <string>

#include "Sdk/Ads/Engine/AdValidation.h"

namespace Qalvi::QADE {

class IAdContainer;

class ICreativeAdapter {
 public:
  using Text = std::optional<std::string>;

  virtual ~ICreativeAdapter() = default;

  // --- the outside network's facts; empty for adapters that are not the mediator plug-in's
  virtual Text NetworkRequestId() const = 0;
  virtual Text NetworkName() const = 0;
  virtual Text NetworkLineItemId() const = 0;
  virtual Text NetworkLineItemName() const = 0;
  virtual Text AuctionId() const = 0;

  virtual Text GetReportingAdType() const = 0;
  virtual std::optional<double> GetPublisherRevenue() const = 0;
  virtual std::optional<double> GetRevenue() const = 0;
  virtual Text GetNetworkType() const = 0;
  // The vendor integration code of the creative's content.
  virtual Text GetVic() const = 0;
  virtual AdValidation ValidateAd() const = 0;
  // After this the adapter tells its controller nothing more.
  virtual void DestroyAd() = 0;
  // A direct adapter is shown by ShowDirectAd, without a container.
  virtual bool IsDirect() const = 0;
  virtual void OnReusedAd() = 0;
  virtual void ShowDirectAd(const Text& surfaceName) = 0;
  // Shows the creative inside the container; none, or a container of a kind the adapter cannot show
  // in, shows nothing.
  virtual void ShowAd(IAdContainer* adContainer) = 0;
  virtual void LoadAd() = 0;
  virtual void OnAdVisible() = 0;
  virtual void OnAdHidden() = 0;
  virtual void IsCloseAllowedUpdate(bool isCloseAllowed) = 0;
  virtual void OnCloseAllowedChanged(IAdContainer* adContainer) = 0;
  virtual void RequestClose() = 0;
  virtual bool IsAdTranslucent() const = 0;

  // --- what the impression report reads
  virtual Text GetAdGroupId() const = 0;
  virtual Text GetAdGroupName() const = 0;
  virtual Text GetPrecision() const = 0;
  virtual Text GetCountry() const = 0;
  virtual Text GetAdUnitFormat() const = 0;
  virtual Text GetCreativeId() const = 0;
  virtual void ClearRevenueData() = 0;
};

}  // namespace Qalvi::QADE
