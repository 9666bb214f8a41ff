#pragma once
// A creative adapter for tests that answers every query neutrally (no texts, no revenue, valid, not
// direct, not translucent) and does nothing when told to act; a test derives from it and overrides only
// what it watches.

#include "Sdk/Ads/StavoQade/ICreativeAdapter.h"

namespace Qalvi::QADE::testing {

class NeutralCreativeAdapter : public ICreativeAdapter {
 public:
  Text NetworkRequestId() const override { return {}; }
  Text NetworkName() const override { return {}; }
  Text NetworkLineItemId() const override { return {}; }
  Text NetworkLineItemName() const override { return {}; }
  Text AuctionId() const override { return {}; }
  Text GetReportingAdType() const override { return {}; }
  std::optional<double> GetPublisherRevenue() const override { return {}; }
  std::optional<double> GetRevenue() const override { return {}; }
  Text GetNetworkType() const override { return {}; }
  Text GetVic() const override { return {}; }
  AdValidation ValidateAd() const override { return {}; }
  void DestroyAd() override {}
  bool IsDirect() const override { return false; }
  void OnReusedAd() override {}
  void ShowDirectAd(const Text&) override {}
  void ShowAd(IAdContainer*) override {}
  void LoadAd() override {}
  void OnAdVisible() override {}
  void OnAdHidden() override {}
  void IsCloseAllowedUpdate(bool) override {}
  void OnCloseAllowedChanged(IAdContainer*) override {}
  void RequestClose() override {}
  bool IsAdTranslucent() const override { return false; }
  Text GetAdGroupId() const override { return {}; }
  Text GetAdGroupName() const override { return {}; }
  Text GetPrecision() const override { return {}; }
  Text GetCountry() const override { return {}; }
  Text GetAdUnitFormat() const override { return {}; }
  Text GetCreativeId() const override { return {}; }
  void ClearRevenueData() override {}
};

}  // namespace Qalvi::QADE::testing
