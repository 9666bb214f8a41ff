/*
 * Puts one extra layer between callers and an adapter that implements the same ITargetingApi
 * interface, so each setter ends in the like-named call on that adapter. No targeting value is
 * kept here, and whatever the adapter throws reaches the caller.
 */
#pragma once
// The advertising service's targeting face: every call goes unchanged to the internal adapter, which
// keeps the values in the engine's user context.

#include <memory>

#include "Source/Framework/Services/Advertising/Targeting/ITargetingApi.h"

namespace TovelGames::Framework::Services::Advertising {
// A forward declaration is enough because the constructor takes the service by pointer, which
// keeps the whole service header out of this one.
class AdvertisingService;
}

namespace TovelGames::Framework::Services::Advertising::Targeting {

class TargetingApi final : public ITargetingApi {
 public:
  // sys::ArgumentNullException naming "service" or "internalAdapter" for a missing one.
  TargetingApi(AdvertisingService* service, std::shared_ptr<ITargetingApi> internalAdapter);

  void SetUserAuthInfo(const std::string& SNId, const std::string& SNQidId, const std::string& SNAuthToken) override {
    _internalAdapter->SetUserAuthInfo(SNId, SNQidId, SNAuthToken);
  }
  void SetAppNetworkUserId(const std::string& appNetworkUserId) override {
    _internalAdapter->SetAppNetworkUserId(appNetworkUserId);
  }
  void SetFacebookInfo(const std::string& facebookId, const std::string& tokenString) override {
    _internalAdapter->SetFacebookInfo(facebookId, tokenString);
  }
  void SetPobInfo(const std::string& pobId, const std::string& tokenString) override {
    _internalAdapter->SetPobInfo(pobId, tokenString);
  }
  void SetQLiveInfo(const std::string& id, const std::string& tokenString) override {
    _internalAdapter->SetQLiveInfo(id, tokenString);
  }
  void AddCustomTargetingParameter(const std::string& key, const std::string& value) override {
    _internalAdapter->AddCustomTargetingParameter(key, value);
  }
  void RemoveCustomTargetingParameter(const std::string& key) override {
    _internalAdapter->RemoveCustomTargetingParameter(key);
  }
  void RemoveAllCustomTargetingParameters() override { _internalAdapter->RemoveAllCustomTargetingParameters(); }

 private:
  // The constructor throws on an empty pointer, which is why the forwarding methods dereference it
  // without a check. Shared ownership keeps the adapter alive for as long as this object holds it.
  std::shared_ptr<ITargetingApi> _internalAdapter;
};

}  // namespace TovelGames::Framework::Services::Advertising::Targeting
