#pragma once
// The game's grant of gifts, kept under "redeemgiftimpl" of "ctx/crmservice": the gifts the back end
// returns for a claim or a collection, and those the web store makes of a purchase. Main thread.

#include <memory>
#include <vector>

#include "Source/Framework/Services/CRM/Data/RedeemGiftData.h"

namespace TovelGames::Framework::Services::CRM::Interfaces {

class ICRMServiceRedeemGift {
 public:
  virtual ~ICRMServiceRedeemGift() = default;
  // True when the gifts were granted.
  virtual bool CompleteRedeem(const std::vector<Data::RedeemGiftData>& gifts) = 0;
};

}  // namespace TovelGames::Framework::Services::CRM::Interfaces
