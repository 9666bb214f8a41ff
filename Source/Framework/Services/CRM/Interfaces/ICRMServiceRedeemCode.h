#pragma once
// The game's grant of a redeemed code's content, one handler per product, kept under "redeemcodeimpl"
// of "ctx/crmservice". Called on the main thread when the back end accepted the code.

#include <string>

#include "Source/Framework/Services/CRM/Data/RedeemedCodeData.h"

namespace TovelGames::Framework::Services::CRM::Interfaces {

class ICRMServiceRedeemCode {
 public:
  virtual ~ICRMServiceRedeemCode() = default;
  // The product this handler grants.
  virtual std::string GetProductType() = 0;
  // True when the code's content was granted.
  virtual bool CompleteRedeem(const Data::RedeemedCodeData& data) = 0;
};

}  // namespace TovelGames::Framework::Services::CRM::Interfaces
