#pragma once
// The client of the maker's CRM back end: promotion codes, promotional gifts, the gifts waiting for the
// player and the player's server-side attributes. What a code or gift grants is decided by the game's
// handlers in "ctx/crmservice". Main thread: every callback runs there, once.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Source/Framework/Core/Services/IService.h"
#include "Source/Framework/Services/CRM/CRMServiceConsts.h"

namespace TovelGames::Framework::Services::CRM {

class ICRMService : public virtual Core::IService {
 public:
  using Callback = std::function<void()>;
  using ClaimErrorCallback = std::function<void(std::int32_t errorCode)>;
  using UserAttributes = std::map<std::string, nlohmann::ordered_json>;
  using UserAttributesCallback = std::function<void(const UserAttributes& attributes)>;

  // The operations below that take an error callback throw TVException 60400001 without one, and
  // send nothing; without a success callback they run the error callback at once instead.

  // An empty code runs the error callback without a request.
  virtual void RedeemPromoCode(const std::string& code, Callback successCallback, Callback errorCallback) = 0;
  // The error callback receives the back end's code, or 1060001 when no handler granted the gift.
  virtual void ClaimPromoCode(const std::string& code, Callback successCallback, ClaimErrorCallback errorCallback,
                              const std::string& sourceType = std::string(CRMServiceConsts::SourceType::MRPromo)) = 0;
  // The waiting gifts of those sources (every source when none), handed to the gift handler.
  virtual void RedeemGift(Callback successCallback, Callback errorCallback,
                          std::optional<std::vector<std::string>> sourceTypes = std::nullopt) = 0;
  // Tells the back end these gifts were granted; the outcome is only logged.
  virtual void ValidateRedeemGift(const std::vector<std::string>& ids) = 0;
  virtual void GetServerUserAttributes(UserAttributesCallback successCallback, Callback errorCallback) = 0;
  virtual void SetUserAttributesEnabled(bool enabled) = 0;
  virtual bool IsUserAttributesEnabled() = 0;
};

}  // namespace TovelGames::Framework::Services::CRM
