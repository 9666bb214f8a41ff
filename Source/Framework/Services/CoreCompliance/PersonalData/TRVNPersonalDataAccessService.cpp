/*
 * Keeps the providers in a map by key and answers reads from it, while a separate list holds the
 * keys whose initialiser has yet to complete. Start reads the app-set setting, registers the three
 * providers and then runs the initialisers. Each completion takes its key off the list, and the
 * one that empties it raises the ready event. The lock covers the map alone; the list and the
 * event count on staying on one thread.
 */
#include "Source/Framework/Services/CoreCompliance/PersonalData/TRVNPersonalDataAccessService.h"

#include <algorithm>
#include <exception>

#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Services/CoreCompliance/CoreComplianceContext.h"
#include "Source/Framework/Services/CoreCompliance/PersonalData/DeviceIdAccessProvider.h"
#include "Source/Framework/Services/CoreCompliance/PersonalData/PlatformAdvertisingIdAccessProvider.h"
#include "Source/Framework/Services/CoreCompliance/PersonalData/PlatformVendorIdAccessProvider.h"

namespace TovelGames::Framework::Services::CoreCompliance {

using Settings = TRVNCoreComplianceServiceConts::Context;

// The setting comes first because the vendor-id provider takes it at construction. Without the
// context the flag keeps its default of true and the providers are registered all the same.
void TRVNPersonalDataAccessService::Start() {
  if (Core::Context::GetInstance().HasContext(Settings::Name)) {
    ReadUseAppSetIdSetting();
  } else {
    logger().Fatal(TRVNCoreComplianceServiceConts::MissingContextMessage);
  }
  AddDataAccessProvider(std::make_shared<DeviceIdAccessProvider>());
  AddDataAccessProvider(std::make_shared<PlatformAdvertisingIdAccessProvider>());
  AddDataAccessProvider(std::make_shared<PlatformVendorIdAccessProvider>(flagUseAppSetIDForVendorID_));
  // With the app-set setting off, none of the three has an initialiser; if nothing else is queued,
  // ready is raised before Start returns, so listeners must subscribe earlier.
  InitializeProviders();
}

void TRVNPersonalDataAccessService::ReadUseAppSetIdSetting() {
  const auto& context = Core::Context::GetInstance();
  if (!context.ContainsData(Settings::Name, Settings::KeyUseAppSetIDForVendorID)) {
    flagUseAppSetIDForVendorID_ = true;
    return;
  }
  bool value = true;
  std::optional<std::string> error;
  if (context.TryGet(Settings::Name, Settings::KeyUseAppSetIDForVendorID, value, error)) {
    flagUseAppSetIDForVendorID_ = value;
    return;
  }
  // A value that cannot be read leaves the flag as it was, whereas an absent key sets it to true.
  logger().Error("AppSetId usage context has failed with an exception: " + error.value_or(""));
}

sys::Object TRVNPersonalDataAccessService::GetData(std::string_view dataKey) {
  auto provider = GetDataAccessProvider(dataKey);
  // The lock is already released here, so a slow read does not block the map, and the shared
  // pointer keeps the provider alive should it be removed meanwhile.
  return provider ? provider->Data() : sys::Object();
}

std::shared_ptr<IPersonalDataAccessProvider> TRVNPersonalDataAccessService::GetDataAccessProvider(
    std::string_view inputPersonalDataAccessProviderKey) const {
  std::lock_guard guard(lock_);
  auto found = dataAccessProviders_.find(inputPersonalDataAccessProviderKey);
  return found == dataAccessProviders_.end() ? nullptr : found->second;
}

void TRVNPersonalDataAccessService::AddDataAccessProvider(
    std::shared_ptr<IPersonalDataAccessProvider> personalDataAccessProvider) {
  if (personalDataAccessProvider == nullptr || personalDataAccessProvider->Key().empty()) return;
  const std::string key = personalDataAccessProvider->Key();
  {
    std::lock_guard guard(lock_);
    // An existing entry stays as it is: the first provider of a key wins, and a duplicate is not
    // queued either.
    if (!dataAccessProviders_.emplace(key, personalDataAccessProvider).second) return;
  }
  if (personalDataAccessProvider->HasInitializer()) {
    logger().Debug("Adding DataAccessProvider to queue to initialize it: {0}", key);
    initializeProviderInProgressList_.push_back(key);
  }
}

void TRVNPersonalDataAccessService::RemoveDataAccessProvider(std::string_view dataKey) {
  if (dataKey.empty()) return;
  std::lock_guard guard(lock_);
  if (auto found = dataAccessProviders_.find(dataKey); found != dataAccessProviders_.end()) {
    dataAccessProviders_.erase(found);
  }
}

bool TRVNPersonalDataAccessService::HasDataAccessProvider(std::string_view dataKey) const {
  return !dataKey.empty() && GetDataAccessProvider(dataKey) != nullptr;
}

void TRVNPersonalDataAccessService::InitializeProviders() {
  if (initializeProviderInProgressList_.empty()) {
    logger().Debug("No DataAccessProvider needed to initialize. Service is ready.");
    onServiceInitialized_.Raise();
    return;
  }
  logger().Debug("Initializing DataAccessProviders.");
  // Loops over a copy, because an initialiser that completes at once erases its key from the list
  // and would invalidate the iterators.
  const auto keys = initializeProviderInProgressList_;
  for (const auto& key : keys) {
    logger().Debug("Initializing DataAccessProvider: {0}", key);
    auto provider = GetDataAccessProvider(key);
    if (provider == nullptr) continue;
    // The key is captured by value, since a late completion arrives after this loop and its copy
    // of the list are gone.
    provider->Initialize([this, key, alive = std::weak_ptr<int>(lifetime_)](bool success,
                                                                            const std::optional<std::string>& error) {
      if (!alive.expired()) OnProviderInitialized(key, success, error);
    });
  }
}

void TRVNPersonalDataAccessService::OnProviderInitialized(const std::string& key, bool success,
                                                          const std::optional<std::string>& error) {
  logger().Debug("Initialization of DataAccessProvider completed {0}, with status: {1} {2}", key,
                 std::string(success ? "Success" : "Failure"), error.value_or(""));
  auto found = std::find(initializeProviderInProgressList_.begin(), initializeProviderInProgressList_.end(), key);
  // A repeated report for a completed key ends here and does not raise ready again.
  if (found == initializeProviderInProgressList_.end()) return;
  initializeProviderInProgressList_.erase(found);
  if (initializeProviderInProgressList_.empty()) {
    logger().Debug("All DataAccessProvider has been initialized. Service is ready.");
    onServiceInitialized_.Raise();
  }
}

}  // namespace TovelGames::Framework::Services::CoreCompliance
