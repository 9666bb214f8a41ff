#pragma once
// The CRM service's settings check, run before it wakes: "ctx/crmservice" must exist and hold the code
// handlers under "redeemcodeimpl" (possibly none).

#include <string>

#include "Source/Framework/Core/Context/ISubContextDef.h"

namespace TovelGames::Framework::Services::CRM {

class CRMServiceContextDef final : public Core::ISubContextDef {
 public:
  void Init() override {}
  bool Validate(std::string& notValidatedReason) override;
};

}  // namespace TovelGames::Framework::Services::CRM
