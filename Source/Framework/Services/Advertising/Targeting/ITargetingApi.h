#pragma once
// The player data the ad decision engine targets ads with: social and platform identities and free
// key/value parameters. Main thread only.

#include <string>

namespace TovelGames::Framework::Services::Advertising::Targeting {

class ITargetingApi {
 public:
  virtual ~ITargetingApi() = default;

  virtual void SetUserAuthInfo(const std::string& SNId, const std::string& SNQidId, const std::string& SNAuthToken) = 0;
  virtual void SetAppNetworkUserId(const std::string& appNetworkUserId) = 0;
  virtual void SetFacebookInfo(const std::string& facebookId, const std::string& tokenString) = 0;
  virtual void SetPobInfo(const std::string& pobId, const std::string& tokenString) = 0;
  virtual void SetQLiveInfo(const std::string& id, const std::string& tokenString) = 0;
  virtual void AddCustomTargetingParameter(const std::string& key, const std::string& value) = 0;
  virtual void RemoveCustomTargetingParameter(const std::string& key) = 0;
  virtual void RemoveAllCustomTargetingParameters() = 0;
};

}  // namespace TovelGames::Framework::Services::Advertising::Targeting
