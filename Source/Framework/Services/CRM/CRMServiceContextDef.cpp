#include "Source/Framework/Services/CRM/CRMServiceContextDef.h"

#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Services/CRM/CRMServiceConsts.h"

namespace TovelGames::Framework::Services::CRM {

bool CRMServiceContextDef::Validate(std::string& notValidatedReason) {
  using Keys = CRMServiceConsts::Context;
  const Core::Context& context = Core::Context::GetInstance();
  notValidatedReason.clear();
  std::string message;
  const std::string name(Keys::Name);
  if (context.HasContext(Keys::Name)) {
    message += "Problem on context parameters : [" + name + "]: ";
    if (context.GetData(Keys::Name, Keys::KeyRedeemCodeImplementations).Is<RedeemCodeImplementations>()) return true;
    message += "[Missing:" + std::string(Keys::KeyRedeemCodeImplementations) + "],";
  } else {
    message += "Context " + name + "is missing.";
  }
  notValidatedReason = message;
  return false;
}

}  // namespace TovelGames::Framework::Services::CRM
