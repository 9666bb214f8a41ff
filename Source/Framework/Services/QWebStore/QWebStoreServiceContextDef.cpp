/*
 * Checks the web store settings before the service wakes and explains what is wrong in one text. A
 * missing context ends the check at once; otherwise the three keys are checked one after another,
 * so a single run reports each bad key.
 */
#include "Source/Framework/Services/QWebStore/QWebStoreServiceContextDef.h"

#include <vector>

#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Services/QWebStore/QWebStoreServiceConsts.h"

namespace TovelGames::Framework::Services::QWebStore {
namespace {

namespace Keys = QWebStoreServiceConsts::Context;

// A present key must pass its validator; a missing one passes only when optional.
bool ValidateKey(std::string_view key, const QWebStoreServiceContextDef::Validator& validator, bool required) {
  const auto& context = Core::Context::GetInstance();
  if (!context.ContainsData(Keys::Name, key)) return !required;
  return validator(context.GetData(Keys::Name, key));
}

}  // namespace

bool QWebStoreServiceContextDef::Validate(std::string& notValidatedReason) {
  const std::string contextName(Keys::Name);
  if (!Core::Context::GetInstance().HasContext(Keys::Name)) {
    notValidatedReason = "Context " + contextName + "is missing.";
    return false;
  }
  // Written before the checks, so the text is filled even when they all pass; only the returned
  // bool tells the outcome.
  notValidatedReason = "Problem on context parameters : [" + contextName + "]: ";
  const bool appId =
      ValidateKey(Keys::QalviAppId, [](const sys::Object& value) { return value.Is<std::string>(); }, true);
  if (!appId) notValidatedReason += "Invalid:" + std::string(Keys::QalviAppId) + ", ";
  const bool hosts = ValidateKey(
      Keys::Host,
      [](const sys::Object& value) {
        // The pointer is null when the value is not a list of strings, so a single host stored as
        // plain text is refused, as is an empty list.
        const auto* list = value.As<std::vector<std::string>>();
        return list != nullptr && !list->empty();
      },
      true);
  if (!hosts) notValidatedReason += "Invalid:" + std::string(Keys::Host);
  // Optional: an absent switch passes, but a text such as "true" fails because only a bool is
  // accepted.
  const bool holdBack = ValidateKey(Keys::DoNotInvokeDeepLinkReceivedEventUntilPublicServiceApiCall,
                                    [](const sys::Object& value) { return value.Is<bool>(); }, false);
  if (!holdBack) {
    notValidatedReason += "Invalid:" + std::string(Keys::DoNotInvokeDeepLinkReceivedEventUntilPublicServiceApiCall);
  }
  return appId && hosts && holdBack;
}

}  // namespace TovelGames::Framework::Services::QWebStore
