/*
 * Tests how CCPA, ULM and chained integrations turn an adapter's state into one final outcome. The
 * fixture publishes fake adapters through a directory in the service locator; a test sets the
 * fake's fields, initializes an integration, and then resolves the adapter or delivers its
 * configuration, which settles the integration within that same call. An outcome is true, false or
 * none, where none means resolved with nothing applied. A chain combines its members' outcomes and
 * resolves only once all of them have.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "Base/Exception.h"
#include "Engine/Testing/EngineTest.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Compliance/Adapters/ComplianceAdapterAbstract.h"
#include "Source/Framework/Services/Compliance/Adapters/InteractiveComplianceAdapterAbstract.h"
#include "Source/Framework/Services/Compliance/IComplianceService.h"
#include "Source/Framework/Services/Compliance/Integrations/ComplianceCCPAIntegrationAbstract.h"
#include "Source/Framework/Services/Compliance/Integrations/ComplianceChainIntegration.h"
#include "Source/Framework/Services/Compliance/Integrations/ComplianceQalviULMIntegrationAbstract.h"
#include "Source/Framework/Services/Compliance/ULM/ULMUAConfig.h"
#include "Source/Framework/Services/Compliance/Doubles/ComplianceAdapterDoubles.h"

namespace TovelGames::Framework::Services::Compliance::Testing {
namespace {

using namespace Integration;
using ::testing::ElementsAre;

// Notes the hooks of the application in a journal shared with the test.
class JournalingCCPAIntegration final : public ComplianceCCPAIntegrationAbstract {
 public:
  // Keeps a reference, so the journal has to outlive the integration; the test declares it first
  // for that reason.
  explicit JournalingCCPAIntegration(std::vector<std::string>& journal) : journal_(journal) {}

 protected:
  using ComplianceCCPAIntegrationAbstract::OnPostApply;
  using ComplianceCCPAIntegrationAbstract::OnPreApply;
  // Overriding one overload hides the base's others of the same name; the using-declarations above
  // keep them visible.
  void OnPreApply(bool isAccepted) override { journal_.push_back(isAccepted ? "pre(true)" : "pre(false)"); }
  void OnPostApply(bool isAccepted) override { journal_.push_back(isAccepted ? "post(true)" : "post(false)"); }
  // Runs even when nothing was applied, and tells that case apart as "resolved(none)" instead of
  // reporting it as false.
  void OnPostResolve(std::optional<bool> isAccepted) override {
    journal_.push_back(isAccepted ? (*isAccepted ? "resolved(true)" : "resolved(false)") : "resolved(none)");
  }

 private:
  std::vector<std::string>& journal_;
};

class CCPAIntegration final : public ComplianceCCPAIntegrationAbstract {};

class QalviULMIntegration final : public ComplianceQalviULMIntegrationAbstract {
 public:
  // Stays empty when the integration resolves without applying anything, since only OnPostApply
  // sets it.
  std::optional<QalviConsentState> applied;

 protected:
  using ComplianceQalviULMIntegrationAbstract::OnPostApply;
  void OnPostApply(const sys::Object& state) override { applied = ConvertToQalviConsentState(state); }
};

// The attribution wrapper's chain.
class AttributionChain final : public ComplianceChainIntegration {
 public:
  // Public so that a test can look at one member's state while the chain as a whole is still
  // waiting.
  std::shared_ptr<QalviULMIntegration> ulm = std::make_shared<QalviULMIntegration>();
  std::shared_ptr<CCPAIntegration> ccpa = std::make_shared<CCPAIntegration>();
  bool addTwice = false;

 protected:
  void SetupIntegrations() override {
    AddIntegration(ulm);
    // A different object of the same class as `ulm`, which the chain refuses because it tells
    // members apart by class. `addTwice` has to be set before Initialize() to have an effect.
    if (addTwice) AddIntegration(std::make_shared<QalviULMIntegration>());
    AddIntegration(ccpa);
  }
};

class EmptyChain final : public ComplianceChainIntegration {
 protected:
  void SetupIntegrations() override {}
};

class ComplianceIntegrationTest : public stavo::testing::EngineTest {
 protected:
  ComplianceIntegrationTest() {
    Core::ServiceLocator::Instance().Destroy();
    // Tests may replace this entry with a new fake; integrations initialized afterwards then use
    // that one, as the locator shares the same directory object.
    directory_->adapters[std::type_index(typeid(Adapter::ICCPAAdapter))] = ccpa_;
    directory_->adapters[std::type_index(typeid(Adapter::IULMAdapter))] = ulm_;
    Core::ServiceLocator::Instance().LoadServices(Core::ServiceBatch().Add<IComplianceService>(directory_));
  }
  ~ComplianceIntegrationTest() override { Core::ServiceLocator::Instance().Destroy(); }

  std::shared_ptr<AdapterDirectory> directory_ = std::make_shared<AdapterDirectory>();
  std::shared_ptr<FakeCCPAAdapter> ccpa_ = std::make_shared<FakeCCPAAdapter>();
  std::shared_ptr<FakeULMAdapter> ulm_ = std::make_shared<FakeULMAdapter>();
  Core::Testing::LogCapture logs_;
};

TEST_F(ComplianceIntegrationTest, AnApplicationRunsItsHooksAndEventsInOrderOnce) {
  std::vector<std::string> journal;
  const auto integration = std::make_shared<JournalingCCPAIntegration>(journal);
  integration->OnAppliedInitially().Subscribe([&](const IComplianceBaseIntegration*) { journal.push_back("initially"); });
  integration->OnApplied().Subscribe([&](const IComplianceBaseIntegration*) { journal.push_back("applied"); });
  // False means the callback was queued; true, as for "late" below, means it ran during the call.
  EXPECT_FALSE(integration->WhenResolved([&] { journal.push_back("waiter"); }));
  integration->Initialize();
  EXPECT_TRUE(journal.empty()) << "the adapter has not resolved";

  ccpa_->consent = ConsentStatus::Deny;
  ccpa_->Resolve();
  // The order is a contract: pre hook, first-time event, applied event, post hook, then the
  // waiters, and the resolve hook last. Code that waits for resolution can thus rely on the
  // application being complete.
  EXPECT_THAT(journal, ElementsAre("pre(false)", "initially", "applied", "post(false)", "waiter", "resolved(false)"));
  EXPECT_EQ(integration->IsAccepted(), false);
  // In the US privacy string the third character is the opt-out from sale: Y here because consent
  // was denied, N when it is accepted.
  EXPECT_EQ(integration->GetIABUSPrivacyString(), "1YYN");

  // The integration applies once. The new consent shows up in Data(), but IsAccepted() keeps false
  // and the journal stays at six entries because no hook or event runs again.
  ccpa_->Change(ConsentStatus::Accept);
  EXPECT_EQ(integration->Data(), ConsentStatus::Accept) << "a later consent is kept";
  EXPECT_EQ(integration->IsAccepted(), false) << "but applies nothing";
  EXPECT_EQ(journal.size(), 6u);
  EXPECT_TRUE(integration->WhenResolved([&] { journal.push_back("late"); }));
  EXPECT_EQ(journal.back(), "late");
}

TEST_F(ComplianceIntegrationTest, TheConsentDecidesTheOutcomeOfAResolvedAdapter) {
  struct Case {
    bool disabled;
    bool applicable;
    bool wasApplicable;
    ConsentStatus consent;
    std::optional<bool> accepted;  // none: resolved without a result
    std::string usPrivacy;
  };
  // Without an answer consent counts as given, and only Deny gives false. In the third case the
  // regime no longer applies but once did, so the stored Deny is overridden and the result is true
  // with "1YNN". If it never applied, or the adapter is disabled, there is no result and the
  // string is "1---".
  for (const auto& c : std::vector<Case>{
           {false, true, false, ConsentStatus::NoResponse, true, "1YNN"},
           {false, true, false, ConsentStatus::Deny, false, "1YYN"},
           {false, false, true, ConsentStatus::Deny, true, "1YNN"},
           {false, false, false, ConsentStatus::Accept, std::nullopt, "1---"},
           {true, true, false, ConsentStatus::Accept, std::nullopt, "1---"},
       }) {
    // A new fake each round, since resolving or disabling the last one would carry over; it must
    // also be put into the directory before Initialize().
    ccpa_ = std::make_shared<FakeCCPAAdapter>();
    if (c.disabled) ccpa_->SetDisabled(true);
    ccpa_->applicable = c.applicable;
    ccpa_->wasApplicable = c.wasApplicable;
    ccpa_->consent = c.consent;
    ccpa_->Resolve();
    directory_->adapters[std::type_index(typeid(Adapter::ICCPAAdapter))] = ccpa_;

    const auto integration = std::make_shared<CCPAIntegration>();
    // Starts as true so that the check for false below also proves the waiter ran.
    bool initializedWhenResolved = true;
    // Captures by reference: a copied shared_ptr inside a waiter that the integration itself
    // stores would make it own itself.
    integration->WhenResolved([&] { initializedWhenResolved = integration->IsInitialized(); });
    integration->Initialize();
    EXPECT_TRUE(integration->IsResolved()) << c.usPrivacy;
    EXPECT_FALSE(initializedWhenResolved) << "resolved within Initialize, before it is marked initialised";
    EXPECT_EQ(integration->IsApplied(), c.accepted.has_value()) << c.usPrivacy;
    EXPECT_EQ(integration->IsAccepted(), c.accepted) << c.usPrivacy;
    // Follows the outcome and not the adapter's own flag: in the third case `applicable` is false,
    // yet the integration counts as applicable.
    EXPECT_EQ(integration->IsApplicable(), c.accepted.has_value()) << c.usPrivacy;
    EXPECT_EQ(integration->GetIABUSPrivacyString(), c.usPrivacy);
  }
}

TEST_F(ComplianceIntegrationTest, AnIntegrationThatWaitsForNoSDKIgnoresItsStartState) {
  const auto integration = std::make_shared<CCPAIntegration>();
  integration->SetThirdPartyInitializationState(ThirdPartyInitializationState::Success);
  // The state was dropped, not stored: the optional is still empty, and a log line names the class
  // that ignored it.
  EXPECT_FALSE(integration->ThirdPartyInitializationState());
  EXPECT_NE(logs_.All().end(), std::find_if(logs_.All().begin(), logs_.All().end(), [](const std::string& line) {
              return line.find("'CCPAIntegration' integration doesn't depend on ThirdParty Initialization.") !=
                     std::string::npos;
            }));
}

TEST_F(ComplianceIntegrationTest, TheULMConfigurationGivesTheQalviConsentState) {
  struct Case {
    std::optional<std::map<std::string, std::string>> variables;
    std::optional<QalviConsentState> state;  // none: resolved without a result
    std::optional<bool> accepted;
  };
  // A failed fetch still applies a state, ConfigFailed, and counts as not accepted, whereas
  // "enableCMPConsent" set to "false" switches the integration off and applies nothing. With it
  // set to "true", "isGdprUser" decides: "true" gives false, "false" gives true.
  for (const auto& c : std::vector<Case>{
           {std::nullopt, QalviConsentState::ConfigFailed, false},
           {std::map<std::string, std::string>{{"enableCMPConsent", "false"}}, std::nullopt, std::nullopt},
           {std::map<std::string, std::string>{{"enableCMPConsent", "true"}, {"isGdprUser", "true"}},
            QalviConsentState::GDPRUser, false},
           {std::map<std::string, std::string>{{"enableCMPConsent", "true"}, {"isGdprUser", "false"}},
            QalviConsentState::NoGDPRUser, true},
       }) {
    // The one ULM fake serves every round; without this reset the next integration would find it
    // fetched already and would not wait.
    ulm_->fetchedOnce = false;
    const auto integration = std::make_shared<QalviULMIntegration>();
    integration->Initialize();
    EXPECT_FALSE(integration->IsResolved()) << "waits for the configurations";
    ulm_->Fetched(c.variables);
    EXPECT_TRUE(integration->IsResolved());
    EXPECT_EQ(integration->applied, c.state);
    EXPECT_EQ(integration->IsAccepted(), c.accepted);
  }
  const QalviULMIntegration integration;
  // The object holds a string and not a QalviConsentState. Spelling an enumerator's name doesn't
  // help: the conversion logs an error and falls back to ConfigFailed.
  EXPECT_EQ(integration.ConvertToQalviConsentState(sys::Object(std::string("GDPRUser"))), QalviConsentState::ConfigFailed);
  EXPECT_FALSE(logs_.Errors().empty());
}

TEST_F(ComplianceIntegrationTest, TheAttributionChainAcceptsOnlyWhatEveryApplicableMemberAccepts) {
  struct Case {
    std::optional<std::map<std::string, std::string>> ulmVariables;
    bool ccpaApplicable;
    ConsentStatus ccpaConsent;
    std::optional<bool> accepted;  // none: resolved without a result
  };
  // Members without a result are left out. In the first case the failed ULM fetch alone gives
  // false; in the second and third ULM accepts, even with no "isGdprUser" key, so CCPA decides. In
  // the last neither member has a result, and so neither does the chain.
  for (const auto& c : std::vector<Case>{
           {std::nullopt, false, ConsentStatus::Accept, false},
           {std::map<std::string, std::string>{{"enableCMPConsent", "true"}}, true, ConsentStatus::Accept, true},
           {std::map<std::string, std::string>{{"enableCMPConsent", "true"}}, true, ConsentStatus::Deny, false},
           {std::map<std::string, std::string>{{"enableCMPConsent", "false"}}, false, ConsentStatus::Accept,
            std::nullopt},
       }) {
    ulm_->fetchedOnce = false;
    ccpa_ = std::make_shared<FakeCCPAAdapter>();
    ccpa_->applicable = c.ccpaApplicable;
    ccpa_->consent = c.ccpaConsent;
    directory_->adapters[std::type_index(typeid(Adapter::ICCPAAdapter))] = ccpa_;

    const auto chain = std::make_shared<AttributionChain>();
    chain->Initialize();
    // CCPA is resolved first on purpose, to show that one finished member doesn't complete the
    // chain.
    ccpa_->Resolve();
    EXPECT_TRUE(chain->ccpa->IsResolved());
    EXPECT_FALSE(chain->IsResolved()) << "the ULM member is still waiting";
    ulm_->Fetched(c.ulmVariables);
    EXPECT_TRUE(chain->IsResolved());
    EXPECT_EQ(chain->IsAccepted(), c.accepted);
    EXPECT_EQ(chain->IsApplied(), c.accepted.has_value());
  }
}

TEST_F(ComplianceIntegrationTest, AChainNeedsMembersOfDistinctClasses) {
  const auto twice = std::make_shared<AttributionChain>();
  twice->addTwice = true;
  twice->Initialize();
  // Three were added and two kept: refusing the duplicate doesn't stop the CCPA member after it
  // from being added.
  EXPECT_EQ(twice->GetIntegrations().size(), 2u);
  EXPECT_FALSE(logs_.Errors().empty()) << "the second member of a class is refused";

  // A chain with no members could have no outcome, so Initialize() throws instead of resolving.
  EXPECT_THROW(std::make_shared<EmptyChain>()->Initialize(), sys::InvalidOperationException);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance::Testing
