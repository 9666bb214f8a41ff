#pragma once

#include <memory>
#include <string_view>

#include "Base/Event.h"
#include "Base/Object.h"
#include "Source/Framework/Core/Services/IService.h"
#include "Source/Framework/Services/CoreCompliance/PersonalData/DataAccessLinks.h"
#include "Source/Framework/Services/CoreCompliance/PersonalData/IPersonalDataAccessProvider.h"

namespace TovelGames::Framework::Services::CoreCompliance {

class ITRVNPersonalDataAccessService : public virtual Core::IService {
 public:
  // Raised when no provider initialiser remains.
  virtual sys::Event<>& OnServiceInitialized() = 0;
  virtual const DataAccessLinks& DataLinks() const = 0;
  // None for an empty or unknown key.
  virtual sys::Object GetData(std::string_view dataKey) = 0;
  virtual std::shared_ptr<IPersonalDataAccessProvider> GetDataAccessProvider(
      std::string_view inputPersonalDataAccessProviderKey) const = 0;
  // Ignores a null provider, an empty key and a key registered before.
  virtual void AddDataAccessProvider(std::shared_ptr<IPersonalDataAccessProvider> personalDataAccessProvider) = 0;
  virtual void RemoveDataAccessProvider(std::string_view dataKey) = 0;
  virtual bool HasDataAccessProvider(std::string_view dataKey) const = 0;
};

}  // namespace TovelGames::Framework::Services::CoreCompliance
