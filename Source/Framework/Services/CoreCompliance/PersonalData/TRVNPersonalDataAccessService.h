#pragma once
// The one place the app reads device identifiers. Ready once every provider's initialiser has
// completed, successfully or not. Main thread.

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Services/CoreCompliance/PersonalData/ITRVNPersonalDataAccessService.h"

namespace TovelGames::Framework::Services::CoreCompliance {

class TRVNPersonalDataAccessService final : public Core::AbstractService, public ITRVNPersonalDataAccessService {
 public:
  TRVNPersonalDataAccessService() = default;

  void Start() override;

  sys::Event<>& OnServiceInitialized() override { return onServiceInitialized_; }
  const DataAccessLinks& DataLinks() const override { return dataLinks_; }
  sys::Object GetData(std::string_view dataKey) override;
  std::shared_ptr<IPersonalDataAccessProvider> GetDataAccessProvider(
      std::string_view inputPersonalDataAccessProviderKey) const override;
  void AddDataAccessProvider(std::shared_ptr<IPersonalDataAccessProvider> personalDataAccessProvider) override;
  void RemoveDataAccessProvider(std::string_view dataKey) override;
  bool HasDataAccessProvider(std::string_view dataKey) const override;

 private:
  void ReadUseAppSetIdSetting();
  void InitializeProviders();
  void OnProviderInitialized(const std::string& key, bool success, const std::optional<std::string>& error);

  std::map<std::string, std::shared_ptr<IPersonalDataAccessProvider>, std::less<>> dataAccessProviders_;
  mutable std::mutex lock_;
  DataAccessLinks dataLinks_;
  bool flagUseAppSetIDForVendorID_ = true;
  std::vector<std::string> initializeProviderInProgressList_;
  sys::Event<> onServiceInitialized_;
  // Expires with the service: an initialiser may complete after the container dropped it.
  std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace TovelGames::Framework::Services::CoreCompliance
