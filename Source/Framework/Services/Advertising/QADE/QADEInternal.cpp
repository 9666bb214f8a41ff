/*
 * Connects the advertising service to the ad engine's facade: it checks the stored settings,
 * switches ads off and on, and tears the connection down. Whether the engine has started is read
 * live from the facade, while the disabled and disposed states are flags kept here. Disable works
 * back through the service's own ad-type APIs.
 */
#include "Source/Framework/Services/Advertising/QADE/QADEInternal.h"

#include <string>
#include <vector>

#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Services/Advertising/Analytics/AdUtility.h"
#include "Source/Framework/Services/Advertising/Analytics/BreadcrumbRecorder.h"
#include "Source/Framework/Services/Advertising/IAdvertisingService.h"
#include "Source/Framework/Services/Compliance/Sunset/SunsetActivation.h"

namespace TovelGames::Framework::Services::Advertising::QADE {

// The service is kept by reference and must outlive the adapter. It is asked for IsTablet right
// here, so it must be able to answer by then. The facade creator is stored, not called.
QADEInternal::QADEInternal(IAdvertisingService& service, FacadeCreator createFacade,
                           ConsentManagerSource consentManager)
    : _service(service),
      _isTablet(service.IsTablet()),
      _adsContext(AdsContext::Fetcher::Create(Core::Context::GetInstance())),
      _logger(Core::Logging::Logger::Factory::Create<QADEInternal>()),
      _createFacade(std::move(createFacade)),
      _consentManager(std::move(consentManager)) {}

QADEInternal::~QADEInternal() {
  // Nothing the facade or the Facebook service holds may call back into a gone adapter.
  DetachFromFacebook();
  // Dispose detaches only the engine listeners of these six lists, so handlers of the ad types
  // that are still attached come off here.
  for (auto* detaches : {&_engineListeners, &_bannerHandlers, &_interstitialHandlers, &_prestitialHandlers,
                         &_rewardedHandlers, &_customContentHandlers}) {
    DetachAll(*detaches);
  }
}

bool QADEInternal::IsInitialized() const {
  if (Compliance::SunsetActivation::IsPhase2()) return false;
  const auto facade = Facade();
  return facade && facade->IsInitialized();
}

void QADEInternal::SetQidService(std::shared_ptr<QId::IQidService> qidService) { _qidService = std::move(qidService); }

void QADEInternal::SetComplianceService(std::shared_ptr<Compliance::IComplianceService> complianceService) {
  _complianceService = std::move(complianceService);
}

void QADEInternal::SetAdSlotManager(std::shared_ptr<IAdSlotManager> adSlotManager) {
  _adSlotManager = std::move(adSlotManager);
}

bool QADEInternal::Validate() {
  const std::vector<std::pair<std::string_view, std::optional<std::string>>> mandatory{
      {AdsConsts::Context::KeyQADEAppId, _adsContext.GetQADEAppId()},
      {AdsConsts::Context::KeyAdmobAppIdentifier, _adsContext.GetAdmobAppIdentifier()},
      {AdsConsts::Context::KeyApplovinSdkKey, _adsContext.GetAppLovinSdkKey()},
      {AdsConsts::Context::KeyHeliumAppId, _adsContext.GetHeliumAppId()},
      {AdsConsts::Context::KeyHeliumAppSignature, _adsContext.GetHeliumAppSignature()},
  };
  // Gathers all missing keys before reporting and counts an empty value as missing. With the
  // second and fourth entries unset it holds those two key names joined by ", ". Values are not
  // logged.
  std::string missing;
  for (const auto& [key, value] : mandatory) {
    if (value && !value->empty()) continue;
    if (!missing.empty()) missing += ", ";
    missing += key;
  }
  if (missing.empty()) {
    BreadcrumbRecorder::Log("Ads config validation success.");
    return true;
  }
  _logger.Error("Following fields are mandatory that should be provided via Context: {0}", missing);
  _logger.Error(AdsConsts::ErrorString::ContextValidationError);
  BreadcrumbRecorder::Log("Ads config validation has failed: " + missing);
  return false;
}

void QADEInternal::Disable() {
  if (_isDisabled) return;
  // Generic because the four APIs have different types; an API that is none, or has no ad, is
  // skipped.
  const auto destroyWhenExists = [](const auto& api) {
    if (api && api->Exists()) api->Destroy();
  };
  destroyWhenExists(_service.BannerAd());
  destroyWhenExists(_service.InterstitialAd());
  destroyWhenExists(_service.PrestitialAd());
  destroyWhenExists(_service.RewardedAd());
  // Set after the four destroys, so IsDisabled still answers false while they run.
  _isDisabled = true;
  _logger.Debug("Ads are DISABLED. Cannot make API calls from now on.");
}

void QADEInternal::Enable() {
  if (!_isDisabled) return;
  // Only the flag changes: ads destroyed by Disable are not made again here.
  _isDisabled = false;
  _logger.Debug("Ads are ENABLED. Can make API calls from now on.");
}

void QADEInternal::Dispose() {
  // Runs on every call, even a repeated one; the steps after the check run once.
  DetachFromFacebook();
  if (_disposed) return;
  if (!Compliance::SunsetActivation::IsPhase2()) {
    if (const auto facade = Facade()) {
      // The engine listeners come off first, so they are no longer attached while the facade is
      // disposed.
      DetachAll(_engineListeners);
      facade->Dispose();
    }
    _qadeInstance = nullptr;
  }
  // Set in phase 2 as well, where the facade is left alone.
  _disposed = true;
}

}  // namespace TovelGames::Framework::Services::Advertising::QADE
