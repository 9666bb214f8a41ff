/*
 * Turns consent settings into static calls on the Java side and keeps no state between them.
 * Consents given as a map are first written as JSON and then take the same path as consents given
 * as text.
 */
#include "Sdk/Ads/Native/NativeConsentManagementApplier.h"

#include <memory>

#include "Sdk/Ads/Native/NativeInterface.h"
#include "Sdk/Core/JsonUtil/PlainJson.h"

namespace Qalvi::QADE {

// An empty map is not skipped: its JSON is sent like that of a filled one.
void NativeConsentManagementApplier::ApplyConsent(const NetworkConsents& consentStatuses, bool isSubjectToGdpr) {
  auto json = std::make_shared<Core::Util::LooseMap>();
  for (const auto& [network, consent] : consentStatuses) json->Add(network, consent);
  // The string argument selects the overload below, so the Java call is written in one place.
  ApplyConsent(Core::JsonUtil::PlainJson::Serialize(json, false), isSubjectToGdpr);
}

void NativeConsentManagementApplier::ApplyConsent(const std::string& consentStatusJson, bool isSubjectToGdpr) {
  NativeInterface::CallStatic(NativeInterface::SetGDPRConsentMethod, NativeInterface::CurrentActivity(), consentStatusJson,
                              isSubjectToGdpr);
}

void NativeConsentManagementApplier::UseNativeConsentManagement() {
  // The same Java method as above; the argument list alone tells the two requests apart, so it
  // must stay at the activity.
  NativeInterface::CallStatic(NativeInterface::SetGDPRConsentMethod, NativeInterface::CurrentActivity());
}

void NativeConsentManagementApplier::SetShouldCollectConsent(bool cmpShouldCollectConsent) {
  NativeInterface::CallStatic(NativeInterface::SetShouldCollectConsentMethod, cmpShouldCollectConsent);
}

void NativeConsentManagementApplier::SetConsentManagementConfigAttributes(const std::string& vendor, bool cmpEnabled,
                                                                          bool cmpShouldReprompt) {
  NativeInterface::CallStatic(NativeInterface::SetConsentManagementConfigAttributesMethod, vendor, cmpEnabled,
                              cmpShouldReprompt);
}

}  // namespace Qalvi::QADE
