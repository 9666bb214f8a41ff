/*
 * Makes an image creative in two steps, the adapter object first and its native peer second, so
 * that the registration has a shared pointer to work with.
 */
#include "Sdk/Ads/StavoQade/ImageCreativeAdapter.h"

#include "Sdk/Ads/Stavo/StavoQadeNativeInterface.h"
#include "Sdk/Ads/StavoQade/LineItemString.h"

namespace Qalvi::QADE {

std::shared_ptr<ImageCreativeAdapter> ImageCreativeAdapter::Create(std::shared_ptr<LineItem> lineItem,
                                                                   Delegate creativeAdapterDelegate,
                                                                   std::shared_ptr<ReportService> reportService,
                                                                   ImagePlacementType placementType) {
  std::shared_ptr<ImageCreativeAdapter> adapter(
      new ImageCreativeAdapter(std::move(lineItem), std::move(creativeAdapterDelegate), std::move(reportService)));
  // The line item is read back from the adapter because the parameter was moved from above.
  Register(adapter, StavoQadeNativeInterface::CreateImageCreativeAdapter(
                        BuildLineItemString(adapter->GetLineItem().get()), sys::EnumNames<ImagePlacementType>::Name(placementType)));
  return adapter;
}

}  // namespace Qalvi::QADE
