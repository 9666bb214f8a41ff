#pragma once
// A consent line item: instead of an ad it shows the consent manager's first layer, directly, without
// a container. It is loaded at once; once shown it tells its controller that the ad was displayed, and
// then closed when the layer is dismissed, or that the display failed when the layer could not be
// shown. Main thread; the dismissal comes from the consent manager, possibly frames later.

#include <memory>
#include <string_view>
#include <utility>

#include "Sdk/Ads/StavoQade/CreativeAdapterBase.h"

namespace Qalvi::QADE {

class ConsentManagementCreativeAdapter final : public CreativeAdapterBase,
                                               public std::enable_shared_from_this<ConsentManagementCreativeAdapter> {
 public:
  static constexpr std::string_view SHOW_FIRST_LAYER_FAILED = "Failed to call ShowFirstLayer. Error: ";

  static std::shared_ptr<ConsentManagementCreativeAdapter> Create(std::shared_ptr<LineItem> lineItem,
                                                                  Delegate creativeAdapterDelegate,
                                                                  std::shared_ptr<ReportService> reportService);

  bool IsDirect() const override { return true; }
  // Whatever its contents.
  AdValidation ValidateAd() const override { return {}; }
  void LoadAd() override;
  void ShowDirectAd(const Text& surfaceName) override;

 private:
  // The layer's dismissal may come after the adapter is gone, which it then finds out through a weak
  // pointer to itself: made only by Create.
  ConsentManagementCreativeAdapter(std::shared_ptr<LineItem> lineItem, Delegate creativeAdapterDelegate,
                                   std::shared_ptr<ReportService> reportService)
      : CreativeAdapterBase(std::move(lineItem), std::move(creativeAdapterDelegate), std::move(reportService)) {}
};

}  // namespace Qalvi::QADE
