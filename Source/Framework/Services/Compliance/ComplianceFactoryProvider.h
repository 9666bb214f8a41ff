/*
 * Declares the default implementation of the factory interface, with a shared pointer to an
 * interface type as the result of each method.
 */
#pragma once
// The built-in components of the compliance service.

#include "Source/Framework/Services/Compliance/IComplianceFactoryProvider.h"

namespace TovelGames::Framework::Services::Compliance {

// Holds no fields, so it can be used as one shared object for the whole program. Being final, it
// can't be adjusted by inheritance; a different set of components needs another implementation of
// the interface.
class ComplianceFactoryProvider final : public IComplianceFactoryProvider {
 public:
  std::shared_ptr<IAnalyticsBinding> CreateAnalyticsBinding(
      std::shared_ptr<Analytics::IAnalyticsService> service) override;
  std::shared_ptr<IDialogManager> CreateDialogManager(std::shared_ptr<ILocalization> localization,
                                                      std::shared_ptr<IPlatformLayer> platformLayer,
                                                      std::shared_ptr<IAnalyticsBinding> analyticsBinding) override;
  // Needs the platform layer as well as the service bag, so create the platform layer before this.
  std::shared_ptr<ILocalization> CreateLocalization(
      std::shared_ptr<const ComplianceServiceInternalProvider> serviceProvider,
      std::shared_ptr<IPlatformLayer> platformLayer) override;
  std::shared_ptr<IPlatformLayer> CreatePlatformLayer() override;
  // Talks to the back-end of the app's environment.
  std::shared_ptr<IComplianceRestInternal> CreateRestInternal(std::string sharedSecret,
                                                              std::shared_ptr<IPlatformLayer> platformLayer) override;
  std::shared_ptr<Adapter::ITOSAdapter> CreateTOSAdapter() override;
  std::shared_ptr<Adapter::UKAADC::IUKAADCAdapter> CreateUKAADCAdapter() override;
  std::shared_ptr<Adapter::IGDPRAdapter> CreateGDPRAdapter() override;
  std::shared_ptr<Adapter::ICCPAAdapter> CreateCCPAAdapter() override;
  std::shared_ptr<Adapter::IPreInitializationAdapter> CreatePreInitializationAdapter() override;
  // Takes over the callback for wiping the device; the provider keeps no copy.
  std::shared_ptr<Adapter::IPrivacySettingsAdapter> CreatePrivacySettingsAdapter(ComplianceServiceConsts::DeleteDataFromDevice deleteDataCallback) override;
  std::shared_ptr<Adapter::INoticeAdapter> CreatePolicyChangeAdapter(std::shared_ptr<ILocalization> localization) override;
  // The caller receives the first owning pointer; dropping it without sharing it destroys the
  // adapter.
  std::shared_ptr<Adapter::IULMAdapter> CreateULMAdapter() override;
};

}  // namespace TovelGames::Framework::Services::Compliance
