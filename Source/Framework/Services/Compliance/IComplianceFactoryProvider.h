/*
 * Lets the orchestrator get its parts through interfaces alone, so a different provider can swap
 * the implementations. The parameters set the order of building: the platform layer needs nothing
 * and comes first, localisation and the REST client take it, and the dialog manager takes the
 * platform layer, the localisation and the analytics binding. The caller shares ownership of what
 * it gets and passes the same objects on to the later calls.
 */
#pragma once
// Builds the compliance orchestrator's supporting components; every call builds a new object.

#include <memory>
#include <string>

#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"

namespace TovelGames::Framework::Services::Analytics {
class IAnalyticsService;
}

namespace TovelGames::Framework::Services::Compliance {

namespace Adapter {
// Declarations are enough because these types appear here only inside shared_ptr; code that calls
// into a returned object includes that interface's own header.
class ICCPAAdapter;
class IGDPRAdapter;
class INoticeAdapter;
class IPreInitializationAdapter;
class IPrivacySettingsAdapter;
class ITOSAdapter;
class IULMAdapter;
namespace UKAADC {
class IUKAADCAdapter;
}
}  // namespace Adapter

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
  // The regime adapters.
  virtual std::shared_ptr<Adapter::ITOSAdapter> CreateTOSAdapter() = 0;
  virtual std::shared_ptr<Adapter::UKAADC::IUKAADCAdapter> CreateUKAADCAdapter() = 0;
  virtual std::shared_ptr<Adapter::IGDPRAdapter> CreateGDPRAdapter() = 0;
  virtual std::shared_ptr<Adapter::ICCPAAdapter> CreateCCPAAdapter() = 0;
  virtual std::shared_ptr<Adapter::IPreInitializationAdapter> CreatePreInitializationAdapter() = 0;
  // The callback's type is nested in ComplianceServiceConsts, and a nested type cannot be declared
  // ahead, so that header is included in full.
  virtual std::shared_ptr<Adapter::IPrivacySettingsAdapter> CreatePrivacySettingsAdapter(ComplianceServiceConsts::DeleteDataFromDevice deleteDataCallback) = 0;
  // The only adapter here that is handed the localisation, so the localisation has to be built
  // before it.
  virtual std::shared_ptr<Adapter::INoticeAdapter> CreatePolicyChangeAdapter(std::shared_ptr<ILocalization> localization) = 0;
  virtual std::shared_ptr<Adapter::IULMAdapter> CreateULMAdapter() = 0;
};

}  // namespace TovelGames::Framework::Services::Compliance
