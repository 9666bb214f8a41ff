#pragma once
// The CRM service as the container holds it. Its adapter is built at wake-up from the deployment's
// settings in "ctx/crmservice"; its start loads the CRM state listener. Each operation builds a fresh
// request and a fresh pair of answer handlers bound to the caller's callbacks: nothing is kept between
// calls, and an answer needs nothing of the service, so a request in flight outlives it safely.

#include <memory>
#include <vector>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceDependency.h"
#include "Source/Framework/Services/CRM/Adapters/ICRMServiceApiAdapter.h"
#include "Source/Framework/Services/CRM/ICRMService.h"
#include "Source/Framework/Services/User/IUserService.h"

namespace TovelGames::Framework::Services::CRM {

class CRMService final : public Core::AbstractService, public ICRMService {
 public:
  CRMService();

  std::vector<Core::ServiceDependencySlot*> DependencySlots() override { return {&_userService}; }

  // Builds the adapter; the deployment's missing settings are logged by name.
  void Awake() override;
  // Loads the CRM state listener unless one is registered.
  void Start() override;

  void RedeemPromoCode(const std::string& code, Callback successCallback, Callback errorCallback) override;
  void ClaimPromoCode(const std::string& code, Callback successCallback, ClaimErrorCallback errorCallback,
                      const std::string& sourceType = std::string(CRMServiceConsts::SourceType::MRPromo)) override;
  void RedeemGift(Callback successCallback, Callback errorCallback,
                  std::optional<std::vector<std::string>> sourceTypes = std::nullopt) override;
  void ValidateRedeemGift(const std::vector<std::string>& ids) override;
  void GetServerUserAttributes(UserAttributesCallback successCallback, Callback errorCallback) override;
  void SetUserAttributesEnabled(bool enabled) override { _isServerAttributesEnabled = enabled; }
  bool IsUserAttributesEnabled() override { return _isServerAttributesEnabled; }

 private:
  std::string UserId();

  std::unique_ptr<Adapters::ICRMServiceApiAdapter> _adapter;
  Core::ServiceDependency<User::IUserService> _userService;
  bool _isServerAttributesEnabled = false;
};

}  // namespace TovelGames::Framework::Services::CRM
