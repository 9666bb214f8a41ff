#pragma once
// Owns the install's user id, kept in two places so that it survives the loss of one: the
// persistence service and a permanent file of the file cache. Recovery prefers the persisted id, then
// the file, and draws a new id last. Main thread only.

#include <string>
#include <vector>

#include "Base/Event.h"
#include "Source/Framework/Core/Caching/CacheFile.h"
#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceDependency.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"
#include "Source/Framework/Services/User/IUserService.h"

namespace TovelGames::Framework::Services::User {

class UserService final : public Core::AbstractService, public IUserService {
 public:
  UserService() = default;

  std::string GetUserId() override;
  bool IsFirstInstall() override { return _firstInstallFlag; }
  void Delete() override;

  void Start() override { StartWithPersistencyService(); }
  std::vector<Core::ServiceDependencySlot*> DependencySlots() override { return {&_persistencyService}; }

  // Raised at every start with the id, whether or not it changed.
  sys::Event<UserService&, const std::string&> UserIdChange;

 private:
  void StartWithPersistencyService();
  // 32 lower-case hexadecimal digits: the MD5 of a new random GUID's standard text.
  std::string GenerateTorvaneUserId();
  static bool IsUserIdInKnownDuplicateUserIdsMap(const std::string& userId);
  static Core::Caching::CacheFile GetUserIdCacheFile();

  std::string _userId;
  bool _firstInstallFlag = false;
  Core::ServiceDependency<Persistence::IPersistencyService> _persistencyService;
};

}  // namespace TovelGames::Framework::Services::User
