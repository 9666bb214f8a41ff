/*
 * Settles the install record at start-up and passes attribution events on to the providers. Awake
 * collects the two facts that later steps branch on: who manages the conversion values and whether
 * this is the first session. Start then builds the providers, settles the record, connects
 * analytics and only after that starts the providers. Registration goes to one provider by id,
 * while sending goes to all of them.
 */
#include "Source/Framework/Services/Analytics/Attribution/TRVNAttributionService.h"

#include <exception>
#include <string>
#include <utility>

#include "Base/Exception.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Infra/DeviceInfo.h"
#include "Source/Framework/Core/Time/DateTimeUtils.h"
#include "Source/Framework/Services/Analytics/Attribution/Providers/AppleSKANAttributionProvider.h"

namespace TovelGames::Framework::Services::Analytics::Attribution {
namespace {

using Consts = TRVNAttributionServiceConsts;

}  // namespace

TRVNAttributionService::TRVNAttributionService()
    : _analytics(std::make_shared<TRVNAttributionServiceAnalyticsHelper>()) {}

void TRVNAttributionService::Awake() {
  const sys::Object managedBy =
      Core::Context::GetInstance().GetData(Consts::Context::Name, Consts::Context::IOS14SKANManagedBy);
  const auto* provider = managedBy.As<IOS14SKANManagedByProvider>();
  // Without a usable context value the choice falls back to TV_CUSTOM, which lets AddProviders
  // host the provider on iOS.
  ios14SKANAttributionManagedBy = provider ? *provider : IOS14SKANManagedByProvider::TV_CUSTOM;
  _isFirstInstallSession = _userService->IsFirstInstall();
}

void TRVNAttributionService::Start() {
  AddProviders();
  PrepareAppAttributionData();
  // Providers already share this helper, so setting its service here reaches them too. It must
  // come before the loop, because the helper drops events sent before Init. The install record is
  // settled earlier still, so a provider asking for the install time while starting does not get
  // -1.
  _analytics->Init(_analyticsService.Get());
  for (const auto& [id, provider] : _attributionProviders) {
    provider->Awake();
    provider->Start();
  }
}

void TRVNAttributionService::Destroy() {
  _appAttributionData.reset();
  for (const auto& [id, provider] : _attributionProviders) provider->Destroy();
  _attributionProviders = {};
}

std::int64_t TRVNAttributionService::GetFirstInstallTimestamp() const {
  return _appAttributionData ? _appAttributionData->FirstInstallTimestamp : -1;
}

void TRVNAttributionService::RegisterAttributionEvent(std::string_view providerId, std::string_view eventKey,
                                                      const sys::Object& defaultEventValue) {
  if (defaultEventValue.IsNull() || eventKey.empty()) return;
  // An id with no provider is ignored without an error.
  if (const auto* provider = _attributionProviders.Find(std::string(providerId))) {
    (*provider)->RegisterAttributionProviderEvent(eventKey, defaultEventValue);
  }
}

void TRVNAttributionService::SendAttributionEvent(std::string_view eventKey,
                                                  const std::optional<AnalyticsObjectMap>& parameters) {
  for (const auto& [id, provider] : _attributionProviders) provider->SendAttributionProviderEvent(eventKey, parameters);
}

void TRVNAttributionService::AddAttributionProvider(std::shared_ptr<IAttributionProvider> provider) {
  // The id is read before the pointer is moved into the map. The provider must not be null, as it
  // is dereferenced here.
  std::string id = provider->GetProviderId();
  _attributionProviders.Set(std::move(id), std::move(provider));
}

void TRVNAttributionService::AddProviders() {
  if (Core::Infra::DeviceInfo::Platform() != Core::Infra::Platform::Ios ||
      ios14SKANAttributionManagedBy != IOS14SKANManagedByProvider::TV_CUSTOM) {
    return;
  }
  AddAttributionProvider(
      std::make_shared<AppleSKANAttributionProvider>(*this, _persistencyService.Get(), _analytics));
}

// A first session stamps the current time without looking at stored data. Otherwise the stored
// record is used if it can be read; if not, the fallback 1451606400 with Version1 is saved, so the
// next launch finds a readable record.
void TRVNAttributionService::PrepareAppAttributionData() {
  if (_isFirstInstallSession) {
    _appAttributionData =
        TRVNAppAttributionData{Core::Time::DateTimeUtils::GetCurrentEpochSeconds(), TRVNAttributionSystemVersion::Version2};
    Persist(*_appAttributionData);
    return;
  }
  _appAttributionData = TRVNAppAttributionData::FromJson(
      _persistencyService->GetString(Consts::PersistencyAppAttributionData, std::string()).value_or(std::string()));
  if (_appAttributionData) return;
  _appAttributionData = TRVNAppAttributionData{Consts::DefaultAttributionTimestamp, TRVNAttributionSystemVersion::Version1};
  Persist(*_appAttributionData);
}

// A failed save is logged and swallowed. Both callers ignore the result, so start-up goes on with
// the record held in memory.
bool TRVNAttributionService::Persist(const TRVNAppAttributionData& data) {
  try {
    _persistencyService->SetString(Consts::PersistencyAppAttributionData, data.ToJson(), true);
    return true;
  } catch (...) {
    logger().Error(Consts::PersistFailed, sys::ExceptionText(std::current_exception()));
    return false;
  }
}

}  // namespace TovelGames::Framework::Services::Analytics::Attribution
