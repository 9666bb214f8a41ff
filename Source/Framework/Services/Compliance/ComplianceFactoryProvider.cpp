/*
 * Maps each creation call to a concrete class and returns it through its interface. Most methods
 * only move their arguments into the constructor; CreateRestInternal also settles which base URL
 * the client gets. The provider has no state of its own, so two calls give two independent
 * objects, and the source file is the place to swap an implementation without touching callers.
 */
#include "Source/Framework/Services/Compliance/ComplianceFactoryProvider.h"

#include <optional>
#include <string>
#include <utility>

#include "Source/Framework/Core/Context/Context.h"

#include "Source/Framework/Services/Compliance/Adapters/TOSAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/UKAADCAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/GDPRAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/CCPAAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/PreInitializationAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/PrivacySettingsAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/NoticeAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/ULMAdapter.h"
#include "Source/Framework/Services/Compliance/Analytics/AnalyticsBinding.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogManager.h"
#include "Source/Framework/Services/Compliance/LegalTexts/Localization.h"
#include "Source/Framework/Services/Compliance/Platform/StavoPlatformLayer.h"
#include "Source/Framework/Services/Compliance/Rest/ComplianceRestInternal.h"

namespace TovelGames::Framework::Services::Compliance {

// Passes the service on unchecked; the binding dereferences it on its first event, so it must not
// be null.
std::shared_ptr<IAnalyticsBinding> ComplianceFactoryProvider::CreateAnalyticsBinding(
    std::shared_ptr<Analytics::IAnalyticsService> service) {
  return std::make_shared<AnalyticsBinding>(std::move(service));
}

// The manager shares ownership of all three arguments, so they live at least as long as it holds
// them.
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

// Picks the base URL in two steps: the built-in default first, then a value from the context if
// one is set.
std::shared_ptr<IComplianceRestInternal> ComplianceFactoryProvider::CreateRestInternal(
    std::string sharedSecret, std::shared_ptr<IPlatformLayer> platformLayer) {
  using Keys = ComplianceServiceConsts::Context;
  // Kept as an optional so that the absence of a default can be passed on to the client as it is.
  std::optional<std::string> baseUrl = ComplianceRestInternal::DefaultBaseUrl();
  std::string configured;
  // Both tests are needed: a missing key fails TryGet, and a key set to an empty string must not
  // replace the default. With the key absent or empty the default stands; with any other text that
  // text is used as given, with no check of its form.
  if (Core::Context::GetInstance().TryGet(Keys::Name, Keys::KeyApiBaseUrl, configured) && !configured.empty()) {
    baseUrl = configured;
  }
  return std::make_shared<ComplianceRestInternal>(std::move(sharedSecret), std::move(platformLayer), std::move(baseUrl));
}

// Built without arguments, like the UKAADC, GDPR, CCPA, pre-initialization and ULM adapters, so
// whatever these need must reach them after creation.
std::shared_ptr<Adapter::ITOSAdapter> ComplianceFactoryProvider::CreateTOSAdapter() {
  return std::make_shared<Adapter::TOSAdapter>();
}

std::shared_ptr<Adapter::UKAADC::IUKAADCAdapter> ComplianceFactoryProvider::CreateUKAADCAdapter() {
  return std::make_shared<Adapter::UKAADC::UKAADCAdapter>();
}

std::shared_ptr<Adapter::IGDPRAdapter> ComplianceFactoryProvider::CreateGDPRAdapter() {
  return std::make_shared<Adapter::GDPRAdapter>();
}

std::shared_ptr<Adapter::ICCPAAdapter> ComplianceFactoryProvider::CreateCCPAAdapter() {
  return std::make_shared<Adapter::CCPAAdapter>();
}

std::shared_ptr<Adapter::IPreInitializationAdapter> ComplianceFactoryProvider::CreatePreInitializationAdapter() {
  return std::make_shared<Adapter::PreInitializationAdapter>();
}

std::shared_ptr<Adapter::IPrivacySettingsAdapter> ComplianceFactoryProvider::CreatePrivacySettingsAdapter(ComplianceServiceConsts::DeleteDataFromDevice deleteDataCallback) {
  return std::make_shared<Adapter::PrivacySettingsAdapter>(std::move(deleteDataCallback));
}

// The policy change adapter is the general NoticeAdapter; what it gets here is the localization.
std::shared_ptr<Adapter::INoticeAdapter> ComplianceFactoryProvider::CreatePolicyChangeAdapter(std::shared_ptr<ILocalization> localization) {
  return std::make_shared<Adapter::NoticeAdapter>(std::move(localization));
}

std::shared_ptr<Adapter::IULMAdapter> ComplianceFactoryProvider::CreateULMAdapter() {
  return std::make_shared<Adapter::ULMAdapter>();
}

}  // namespace TovelGames::Framework::Services::Compliance
