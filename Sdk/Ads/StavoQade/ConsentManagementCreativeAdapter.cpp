#include "Sdk/Ads/StavoQade/ConsentManagementCreativeAdapter.h"

#include "Base/WhiteSpace.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/ConsentManager.h"
#include "Sdk/Ads/Engine/ICreativeAdapterDelegate.h"

namespace Qalvi::QADE {

std::shared_ptr<ConsentManagementCreativeAdapter> ConsentManagementCreativeAdapter::Create(
    std::shared_ptr<LineItem> lineItem, Delegate creativeAdapterDelegate, std::shared_ptr<ReportService> reportService) {
  return std::shared_ptr<ConsentManagementCreativeAdapter>(new ConsentManagementCreativeAdapter(
      std::move(lineItem), std::move(creativeAdapterDelegate), std::move(reportService)));
}

void ConsentManagementCreativeAdapter::LoadAd() {
  if (const auto delegate = LiveDelegate()) delegate->OnLoadedAd(*this);
}

void ConsentManagementCreativeAdapter::ShowDirectAd(const Text& /*surfaceName*/) {
  // The controller may let go of the adapter when it hears of the display.
  const auto self = shared_from_this();
  if (const auto delegate = LiveDelegate()) delegate->OnDisplayedAd(*this);
  ConsentManager::Instance()->ShowFirstLayer(
      [weakSelf = std::weak_ptr(self)](const std::optional<std::string>& error) {
        const auto adapter = weakSelf.lock();
        const auto delegate = adapter ? adapter->LiveDelegate() : nullptr;
        if (!error || sys::IsEmptyOrWhiteSpace(*error)) {
          if (delegate) delegate->OnClosedAd(*adapter);
          return;
        }
        AdLogger::Warning(std::string(SHOW_FIRST_LAYER_FAILED) + *error);
        if (delegate) delegate->OnFailedToDisplayAd(*adapter);
      });
}

}  // namespace Qalvi::QADE
