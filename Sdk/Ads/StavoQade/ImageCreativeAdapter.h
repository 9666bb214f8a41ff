#pragma once
// An image creative, drawn by the native platform helper in the given placement. Its peer is made, and
// the adapter registered for its messages, as it is created. Main thread.

#include <memory>
#include <utility>

#include "Sdk/Ads/StavoQade/CreativeAdapterType.h"
#include "Sdk/Ads/StavoQade/NativeCreativeAdapter.h"

namespace Qalvi::QADE {

class ImageCreativeAdapter final : public NativeCreativeAdapter {
 public:
  static std::shared_ptr<ImageCreativeAdapter> Create(std::shared_ptr<LineItem> lineItem, Delegate creativeAdapterDelegate,
                                                      std::shared_ptr<ReportService> reportService,
                                                      ImagePlacementType placementType);

 private:
  ImageCreativeAdapter(std::shared_ptr<LineItem> lineItem, Delegate creativeAdapterDelegate, std::shared_ptr<ReportService> reportService)
      : NativeCreativeAdapter(std::move(lineItem), std::move(creativeAdapterDelegate), std::move(reportService)) {}
};

}  // namespace Qalvi::QADE
