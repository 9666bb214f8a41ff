#include "Source/Framework/Services/User/UserService.h"

#include <algorithm>
#include <optional>

#include "Base/Guid.h"
#include "Base/WhiteSpace.h"
#include "Source/Framework/Core/Caching/Cache.h"
#include "Source/Framework/Core/Crypto/CryptoExtensions.h"
#include "Source/Framework/Services/User/UserServiceConsts.h"

namespace TovelGames::Framework::Services::User {
namespace {

using Core::Caching::Cache;
using Core::Caching::CacheFile;
using Core::Caching::CacheOptions;

constexpr std::string_view kKey = UserServiceConsts::PersistencyUserIdKey;

}  // namespace

std::string UserService::GetUserId() {
  if (_userId.empty()) _userId = GenerateTorvaneUserId();
  return _userId;
}

void UserService::Delete() {
  GetUserIdCacheFile().Delete();
  logger().Debug("Permanent UserId Cache deleted.");
}

void UserService::StartWithPersistencyService() {
  if (!_persistencyService) return;
  Persistence::IPersistencyService& persistency = *_persistencyService;

  std::string userId;
  bool firstInstall = true;
  if (persistency.HasKey(kKey)) {
    userId = persistency.GetString(kKey, std::string()).value_or(std::string());
    logger().Info("User found in data storage. Reading userId from database: " + userId);
    firstInstall = false;
  }
  _firstInstallFlag = firstInstall;

  CacheFile cacheFile = GetUserIdCacheFile();
  std::optional<std::string> cached;
  if (cacheFile.Exists()) cached = std::string(sys::Trim(cacheFile.ReadAllText().value_or(std::string())));
  if (userId.empty() && cached && !cached->empty()) {
    userId = *cached;
    _firstInstallFlag = false;
    logger().Debug("UserId recovered from cache: " + userId);
  }

  if (userId.empty() || IsUserIdInKnownDuplicateUserIdsMap(userId)) {
    const std::string oldUserId = userId;
    userId = GenerateTorvaneUserId();
    if (IsUserIdInKnownDuplicateUserIdsMap(oldUserId)) {
      logger().Info("User id is in known duplicate user id's map, so regenerating [oldUserId:" + oldUserId +
                    "], [newUserId: " + userId + "]");
    } else {
      logger().Info(std::string("User cannot be found in data storage (firstInstall:") +
                    (_firstInstallFlag ? "True" : "False") + "). Generated userId: " + userId);
    }
  }
  _userId = userId;

  if (!cached || *cached != _userId) {
    cacheFile.WriteAllText(_userId);
    logger().Debug("UserId cached with a dedicated file if needed for recovery later.");
  }
  persistency.SetString(kKey, _userId, true);
  UserIdChange.Raise(*this, _userId);
}

std::string UserService::GenerateTorvaneUserId() {
  std::string userId = Core::Crypto::CryptoExtensions::ToMD5(sys::Guid::NewGuid().ToString());
  logger().Info("Generated Id for user: " + userId);
  return userId;
}

bool UserService::IsUserIdInKnownDuplicateUserIdsMap(const std::string& userId) {
  const auto& known = UserServiceConsts::KnownDuplicateUserIdMap;
  return !userId.empty() && std::find(known.begin(), known.end(), userId) != known.end();
}

CacheFile UserService::GetUserIdCacheFile() {
  // Written atomically: a torn recovery file could otherwise replace a lost persisted id with garbage.
  return Cache::File(std::string(kKey), CacheOptions::Permanent | CacheOptions::AtomicSave);
}

}  // namespace TovelGames::Framework::Services::User
