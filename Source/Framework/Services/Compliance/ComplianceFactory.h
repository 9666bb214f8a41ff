/*
 * Forwards static creation calls to the shared provider, so callers get interface pointers without
 * naming a concrete class. Arguments are taken by value and moved on, which leaves ownership with
 * the new component. The provider builds a new object on each call; only the provider itself is
 * shared, so callers must keep and pass around the components they want to have in common.
 */
#pragma once
// The static entry to the one factory provider of the compliance service, made on first use. Main
// thread.

#include <memory>
#include <string>
#include <utility>

#include "Source/Framework/Services/Compliance/IComplianceFactoryProvider.h"

namespace TovelGames::Framework::Services::Compliance {

class ComplianceFactory {
 public:
  // Returns the same object each time, by reference; callers must not delete it.
  static IComplianceFactoryProvider& Provider();

  static std::shared_ptr<IAnalyticsBinding> CreateAnalyticsBinding(
      std::shared_ptr<Analytics::IAnalyticsService> service) {
    return Provider().CreateAnalyticsBinding(std::move(service));
  }
  // The localization, platform layer and analytics binding have to exist first, as the manager is
  // handed all three at construction.
  static std::shared_ptr<IDialogManager> CreateDialogManager(std::shared_ptr<ILocalization> localization,
                                                             std::shared_ptr<IPlatformLayer> platformLayer,
                                                             std::shared_ptr<IAnalyticsBinding> analyticsBinding) {
    return Provider().CreateDialogManager(std::move(localization), std::move(platformLayer),
                                          std::move(analyticsBinding));
  }
  // Takes the service bag as a pointer to const, so the localization can read it but not change it
  // through this pointer.
  static std::shared_ptr<ILocalization> CreateLocalization(
      std::shared_ptr<const ComplianceServiceInternalProvider> serviceProvider,
      std::shared_ptr<IPlatformLayer> platformLayer) {
    return Provider().CreateLocalization(std::move(serviceProvider), std::move(platformLayer));
  }
  static std::shared_ptr<IPlatformLayer> CreatePlatformLayer() { return Provider().CreatePlatformLayer(); }
  static std::shared_ptr<Adapter::ITOSAdapter> CreateTOSAdapter() { return Provider().CreateTOSAdapter(); }
  static std::shared_ptr<Adapter::UKAADC::IUKAADCAdapter> CreateUKAADCAdapter() { return Provider().CreateUKAADCAdapter(); }
  static std::shared_ptr<Adapter::IGDPRAdapter> CreateGDPRAdapter() { return Provider().CreateGDPRAdapter(); }
  static std::shared_ptr<Adapter::ICCPAAdapter> CreateCCPAAdapter() { return Provider().CreateCCPAAdapter(); }
  static std::shared_ptr<Adapter::IPreInitializationAdapter> CreatePreInitializationAdapter() { return Provider().CreatePreInitializationAdapter(); }
  // The callback is moved through to the adapter, which makes it the only adapter here built with
  // a game-supplied function.
  static std::shared_ptr<Adapter::IPrivacySettingsAdapter> CreatePrivacySettingsAdapter(ComplianceServiceConsts::DeleteDataFromDevice deleteDataCallback) { return Provider().CreatePrivacySettingsAdapter(std::move(deleteDataCallback)); }
  static std::shared_ptr<Adapter::INoticeAdapter> CreatePolicyChangeAdapter(std::shared_ptr<ILocalization> localization) { return Provider().CreatePolicyChangeAdapter(std::move(localization)); }
  static std::shared_ptr<Adapter::IULMAdapter> CreateULMAdapter() { return Provider().CreateULMAdapter(); }
  // Takes no address: the provider works out the base URL itself from the default and the context.
  static std::shared_ptr<IComplianceRestInternal> CreateRestInternal(std::string sharedSecret,
                                                                     std::shared_ptr<IPlatformLayer> platformLayer) {
    return Provider().CreateRestInternal(std::move(sharedSecret), std::move(platformLayer));
  }
};

}  // namespace TovelGames::Framework::Services::Compliance
