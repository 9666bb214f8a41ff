#pragma once
// A headless engine with real preferences in a fresh folder, the consent-management SDK's stand-in
// on its object, a host for the consent manager's routines and a fresh consent manager; a journal
// that the applier, the report service and the consent event write into, in the order they are reached.

#include <memory>
#include <string>
#include <vector>

#include "Base/Format.h"
#include "Engine/Consent/Usercentrics.h"
#include "Engine/Consent/UsercentricsPlatform.h"
#include "Engine/Testing/EngineTest.h"
#include "Sdk/Ads/Engine/ConsentManager.h"
#include "Sdk/Ads/Testing/JournalReportService.h"
#include "Sdk/Core/JsonUtil/PlainJson.h"

namespace Qalvi::QADE::testing {

using Journal = std::vector<std::string>;

inline std::string ConsentsText(const NetworkConsents& consents) {
  std::string text = "{";
  for (const auto& [network, consent] : consents) {
    if (text.size() > 1) text += ",";
    text += network + ":" + (consent ? "true" : "false");
  }
  return text + "}";
}

inline std::string FieldsText(const Core::Util::LooseMap& fields) {
  return Core::JsonUtil::PlainJson::Serialize(std::make_shared<Core::Util::LooseMap>(fields), false);
}

// Writes what it is asked to pass on, as "apply {…} gdpr=…", "collect=…" and "attributes vendor enabled reprompt".
class JournalApplier final : public IConsentManagementApplier {
 public:
  explicit JournalApplier(Journal& journal) : journal_(journal) {}
  void ApplyConsent(const NetworkConsents& consentStatuses, bool isSubjectToGdpr) override {
    journal_.push_back("apply " + ConsentsText(consentStatuses) + " gdpr=" + (isSubjectToGdpr ? "true" : "false"));
  }
  void SetShouldCollectConsent(bool cmpShouldCollectConsent) override {
    journal_.push_back(std::string("collect=") + (cmpShouldCollectConsent ? "true" : "false"));
  }
  void SetConsentManagementConfigAttributes(const std::string& vendor, bool cmpEnabled, bool cmpShouldReprompt) override {
    journal_.push_back("attributes " + vendor + (cmpEnabled ? " true" : " false") + (cmpShouldReprompt ? " true" : " false"));
  }

 private:
  Journal& journal_;
};

class ConsentTest : public stavo::testing::EngineTest {
 protected:
  ConsentTest() {
    Sdk().Reset();
    ConsentManager::ResetForNewRun();
    auto host = NewObject("QADEManager").AddComponent<RoutineHost>();
    ConsentManager::SetRoutineHost(host);
    NewObject("Usercentrics").AddComponent<stavo::Usercentrics>();
  }
  ~ConsentTest() override {
    ConsentManager::SetRoutineHost(nullptr);
    ConsentManager::ResetForNewRun();
    Sdk().Reset();
  }

  static stavo::UsercentricsPlatform& Sdk() { return stavo::UsercentricsPlatform::Shared(); }
  static std::shared_ptr<ConsentManager> Manager() { return ConsentManager::Instance(); }

  // The manager passes consent on to the journal.
  void JournalTheApplier() { Manager()->SetApplier(std::make_shared<JournalApplier>(journal_)); }

  // Usercentrics, enabled, with templates "T1" → "admob" and "T2" → "tapjoy".
  static ConsentManagementConfiguration UsercentricsConfiguration() {
    ConsentManagementConfiguration::Mappings mappings;
    mappings.Add("T1", "admob");
    mappings.Add("T2", "tapjoy");
    return {ConsentManagementConfiguration::Implementation::Usercentrics, "settings-1", true, true, std::move(mappings)};
  }

  static std::vector<stavo::UsercentricsServiceConsent> Consents(bool admob, bool tapjoy) {
    return {{"T1", admob, "AdMob", false}, {"T2", tapjoy, "Tapjoy", false}, {"T9", true, "Unmapped", false}};
  }

  Journal journal_;

 private:
  class RoutineHost final : public stavo::Component {};
};

}  // namespace Qalvi::QADE::testing
