/*
 * Passes network consents on to the running mediation plug-in and keeps the consent-management
 * settings that go out with ad requests. The two setters fill one parameter record, each writing
 * its own part. CmpAdEngineParameters finds the current applier through the consent manager and
 * turns that record into context entries, which SelectAdsRequest adds as it executes.
 */
#include "Sdk/Ads/Engine/StavoQadeConsentManagementApplier.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>

#include "Base/WhiteSpace.h"
#include "Sdk/Ads/Engine/ConsentManager.h"
#include "Sdk/Ads/Engine/StavoQadeAdsRunner.h"

namespace Qalvi::QADE {

void StavoQadeConsentManagementApplier::ApplyConsent(const NetworkConsents& consentStatuses, bool isSubjectToGdpr) {
  const auto mediator = StavoQadeAdsRunner::AdMediator;
  // Without a plug-in the consents are dropped, not stored, so they have to be applied again once
  // a start has made one.
  if (!mediator) return;
  std::map<std::string, bool> consents;
  // If a network is listed twice, the later entry wins.
  for (const auto& [network, consent] : consentStatuses) consents[network] = consent;
  mediator->SetGdprConsent(consents, isSubjectToGdpr);
}

void StavoQadeConsentManagementApplier::SetShouldCollectConsent(bool cmpShouldCollectConsent) {
  parameters_.ShouldCollectConsent = cmpShouldCollectConsent;
}

void StavoQadeConsentManagementApplier::SetConsentManagementConfigAttributes(const std::string& vendor, bool cmpEnabled,
                                                                             bool cmpShouldReprompt) {
  parameters_.vendor = vendor;
  std::transform(parameters_.vendor.begin(), parameters_.vendor.end(), parameters_.vendor.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  parameters_.CmpEnabled = cmpEnabled;
  parameters_.CmpShouldReprompt = cmpShouldReprompt;
}

Core::Util::LooseMapPtr StavoQadeConsentManagementApplier::CmpAdEngineParameters() {
  const auto applier = std::dynamic_pointer_cast<StavoQadeConsentManagementApplier>(ConsentManager::Instance()->Applier());
  // The function is static, so a null result tells the caller that no engine-side applier is in
  // place.
  if (!applier) return nullptr;
  const ConsentManagementAdEngineParameters& parameters = applier->parameters_;
  auto entries = std::make_shared<Core::Util::LooseMap>();
  // A blank vendor is left out altogether, while the three flags are sent even when false.
  if (!sys::IsEmptyOrWhiteSpace(parameters.vendor)) entries->Add("custom.cmpVendor", parameters.vendor);
  entries->Add("custom.cmpEnable", parameters.CmpEnabled);
  entries->Add("custom.cmpShouldReprompt", parameters.CmpShouldReprompt);
  entries->Add("custom.shouldCollectConsent", parameters.ShouldCollectConsent);
  return entries;
}

}  // namespace Qalvi::QADE
