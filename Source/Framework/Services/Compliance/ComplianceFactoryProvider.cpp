#include "Source/Framework/Services/Compliance/ComplianceFactoryProvider.h"

#include <utility>

#include "Source/Framework/Services/Compliance/Analytics/AnalyticsBinding.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogManager.h"
#include "Source/Framework/Services/Compliance/LegalTexts/Localization.h"
#include "Source/Framework/Services/Compliance/Platform/StavoPlatformLayer.h"
#include "Source/Framework/Services/Compliance/Rest/ComplianceRestInternal.h"

namespace TovelGames::Framework::Services::Compliance {

std::shared_ptr<IAnalyticsBinding> ComplianceFactoryProvider::CreateAnalyticsBinding(
    std::shared_ptr<Analytics::IAnalyticsService> service) {
  return std::make_shared<AnalyticsBinding>(std::move(service));
}

std::shared_ptr<IDialogManager> ComplianceFactoryProvider::CreateDialogManager(
    std::shared_ptr<ILocalization> localization, std::shared_ptr<IPlatformLayer> platformLayer,
    std::shared_ptr<IAnalyticsBinding> analyticsBinding) {
  return std::make_shared<DialogManager>(std::move(localization), std::move(platformLayer),
                                         std::move(analyticsBinding));
}

std::shared_ptr<ILocalization> ComplianceFactoryProvider::CreateLocalization(
    std::shared_ptr<const ComplianceServiceInternalProvider> serviceProvider,
    std::shared_ptr<IPlatformLayer> platformLayer) {
  return std::make_shared<Localization>(std::move(serviceProvider), std::move(platformLayer));
}

std::shared_ptr<IPlatformLayer> ComplianceFactoryProvider::CreatePlatformLayer() {
  return std::make_shared<StavoPlatformLayer>();
}

std::shared_ptr<IComplianceRestInternal> ComplianceFactoryProvider::CreateRestInternal(
    std::string sharedSecret, std::shared_ptr<IPlatformLayer> platformLayer) {
  return std::make_shared<ComplianceRestInternal>(std::move(sharedSecret), std::move(platformLayer));
}

}  // namespace TovelGames::Framework::Services::Compliance
