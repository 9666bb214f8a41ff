#pragma once
// Builds the compliance orchestrator's supporting components; every call builds a new object.

#include <memory>
#include <string>

namespace TovelGames::Framework::Services::Analytics {
class IAnalyticsService;
}

namespace TovelGames::Framework::Services::Compliance {

class ComplianceServiceInternalProvider;
class IAnalyticsBinding;
class IComplianceRestInternal;
class IDialogManager;
class ILocalization;
class IPlatformLayer;

class IComplianceFactoryProvider {
 public:
  virtual ~IComplianceFactoryProvider() = default;

  virtual std::shared_ptr<IAnalyticsBinding> CreateAnalyticsBinding(
      std::shared_ptr<Analytics::IAnalyticsService> service) = 0;
  virtual std::shared_ptr<IDialogManager> CreateDialogManager(std::shared_ptr<ILocalization> localization,
                                                              std::shared_ptr<IPlatformLayer> platformLayer,
                                                              std::shared_ptr<IAnalyticsBinding> analyticsBinding) = 0;
  virtual std::shared_ptr<ILocalization> CreateLocalization(
      std::shared_ptr<const ComplianceServiceInternalProvider> serviceProvider,
      std::shared_ptr<IPlatformLayer> platformLayer) = 0;
  virtual std::shared_ptr<IPlatformLayer> CreatePlatformLayer() = 0;
  virtual std::shared_ptr<IComplianceRestInternal> CreateRestInternal(
      std::string sharedSecret, std::shared_ptr<IPlatformLayer> platformLayer) = 0;
};

}  // namespace TovelGames::Framework::Services::Compliance
