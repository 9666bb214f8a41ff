#pragma once
// What every creative adapter shares: the line item it renders, the content it shows of it, the
// controller it reports to and the report service; the revenue, ad-group and ad-unit facts the reports
// read; and the custom data the mediator plug-in's adapters hand to their network. The controller that
// made the adapter owns it and is its delegate, held weakly: an adapter outliving its controller tells
// nobody. Destroying the adapter drops the delegate. Main thread.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Sdk/Ads/StavoQade/AdContent.h"
#include "Sdk/Ads/StavoQade/ICreativeAdapter.h"
#include "Sdk/Ads/StavoQade/LineItem.h"

namespace Qalvi::QADE {

class ICreativeAdapterDelegate;
class ReportService;
class UserContext;

class CreativeAdapterBase : public ICreativeAdapter {
 public:
  using Delegate = std::weak_ptr<ICreativeAdapterDelegate>;

  static constexpr std::string_view NO_CONTENT = "ad response had no content";
  static constexpr std::string_view PRECISION = "publisher_defined";

  // The content is the given one, else the line item's first of class Content or ThirdParty, else
  // none. A missing line item or report service is allowed: nothing is then read or reported.
  CreativeAdapterBase(std::shared_ptr<LineItem> lineItem, Delegate creativeAdapterDelegate,
                      std::shared_ptr<ReportService> reportService, std::optional<AdContent> content = std::nullopt);
  // Every field empty.
  CreativeAdapterBase() = default;

  Text NetworkRequestId() const override { return networkRequestId; }
  Text NetworkName() const override { return networkName; }
  Text NetworkLineItemId() const override { return networkLineItemId; }
  Text NetworkLineItemName() const override { return networkLineItemName; }
  Text AuctionId() const override { return auctionId; }

  // CPM / 1000, 0 without a line item; always present.
  std::optional<double> GetRevenue() const override;
  std::optional<double> GetPublisherRevenue() const override { return GetRevenue(); }
  Text GetVic() const override;
  AdValidation ValidateAd() const override;
  void DestroyAd() override;
  bool IsDirect() const override { return false; }
  // Loading is each kind's own; the other commands do nothing unless a kind acts on them.
  void LoadAd() override = 0;
  Text GetReportingAdType() const override { return std::nullopt; }
  Text GetNetworkType() const override { return std::nullopt; }
  void OnReusedAd() override {}
  void ShowDirectAd(const Text& /*surfaceName*/) override {}
  void ShowAd(IAdContainer* /*adContainer*/) override {}
  void OnAdVisible() override {}
  void OnAdHidden() override {}
  void IsCloseAllowedUpdate(bool /*isCloseAllowed*/) override {}
  void OnCloseAllowedChanged(IAdContainer* /*adContainer*/) override {}
  void RequestClose() override {}
  bool IsAdTranslucent() const override { return false; }
  void ClearRevenueData() override {}

  Text GetAdGroupId() const override;
  Text GetAdGroupName() const override;
  Text GetPrecision() const override { return std::string(PRECISION); }
  // The device's country code.
  Text GetCountry() const override;
  // "Banner", "Interstitial" or "Rewarded Video" by the line item's slot type; none for any other.
  Text GetAdUnitFormat() const override;
  // The creative id when above 0.
  Text GetCreativeId() const override;
  Text GetImpressionId() const;

  // For the mediator plug-in's adapters: the Base64 text of the JSON object {appId, clientId, snid,
  // qid, adSlotName, lineItemId, creativeId, impressionId, surfaceName, adUnitId}; none, after an
  // error line, when it cannot be built.
  Text CreateCustomData(const Text& surfaceName) const;

  const std::shared_ptr<LineItem>& GetLineItem() const { return lineItem; }
  const std::optional<AdContent>& GetAdContent() const { return adContent; }

 protected:
  // The delegate while the controller lives and the adapter is not destroyed.
  std::shared_ptr<ICreativeAdapterDelegate> LiveDelegate() const { return creativeAdapterDelegate.lock(); }
  const std::shared_ptr<ReportService>& GetReportService() const { return reportService; }
  // The user context of the running facade; none without a facade.
  static std::shared_ptr<UserContext> FacadeUserContext();

  // Set only by the mediator plug-in's adapters.
  Text networkRequestId;
  Text networkName;
  Text networkLineItemId;
  Text networkLineItemName;
  Text auctionId;

 private:
  Delegate creativeAdapterDelegate;
  std::shared_ptr<LineItem> lineItem;
  std::optional<AdContent> adContent;
  std::shared_ptr<ReportService> reportService;
};

}  // namespace Qalvi::QADE
