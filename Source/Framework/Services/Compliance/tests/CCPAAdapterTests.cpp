// The CCPA regime: applicability from the configuration, the default choice, the dialog's flip of the
// choice with its report and synchronisation, and a close that changes nothing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Source/Framework/Services/Compliance/Adapters/CCPAAdapter.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"
#include "Source/Framework/Services/Compliance/Dialogs/CCPAConsentDialog.h"
#include "Source/Framework/Services/Compliance/Rest/Messages/ComplianceResponses.h"
#include "Source/Framework/Services/Compliance/tests/ConsentTestSupport.h"

namespace TovelGames::Framework::Services::Compliance::ConsentTesting {
namespace {

using Adapter::CCPAAdapter;
using Adapter::ConsentStatus;
using Consts = ComplianceServiceConsts;
using ::testing::_;
using ::testing::ElementsAre;

// Holds one wired adapter and records what it reports back: completions in initialized, runs of
// the dialog callback in dismissals. Choices and flags are read from persistence rather than from
// the adapter, so the tests see what a later start would find.
class CCPAAdapterTest : public ConsentTest {
 protected:
  CCPAAdapterTest() { Wire(*adapter); }

  // Has to run before Initialize to count for that run. Without it the adapter has no CCPA
  // configuration and goes by the stored applicability.
  void SubjectPlayer(const char* variant = "OptedIn") {
    ulm->ccpaConfig = std::make_shared<ULMCCPAConfig>(Assignment(variant));
  }
  void Initialize() {
    adapter->Initialize([this](bool success) { initialized.push_back(success); });
  }
  ConsentStatus StoredStatus() {
    // A missing key reads as 0, which is neither Accept (1) nor Deny (2), so an unwritten status
    // cannot pass for a choice.
    return static_cast<ConsentStatus>(persistence->GetInt(Consts::PersistencyCCPAConsentStatus, 0));
  }
  // A missing key reads as false, so a false result does not tell whether the flag was ever
  // written.
  bool Stored(std::string_view key) { return persistence->GetBool(key, false); }
  // Opens the dialog and presses its main button (or its close button).
  void Answer(bool toggle) {
    // The counted callback runs when the main button answers the dialog, but not when the close
    // button is pressed.
    adapter->EnqueueDialog(dialogs, [this] { ++dismissals; });
    auto& view = ViewIn<CCPAConsentDialogView>(DialogViewSlot::CcpaConsentDialog);
    // A failed ASSERT leaves this helper only, not the calling test, which goes on with the
    // failure recorded and without the Step below.
    ASSERT_TRUE((toggle ? view.okButton() : view.closeButton())->Click());
    Step();
  }

  std::shared_ptr<CCPAAdapter> adapter = std::make_shared<CCPAAdapter>();
  std::vector<bool> initialized;
  int dismissals = 0;
};

TEST_F(CCPAAdapterTest, AFirstStartStoresTheDefaultChoiceAsAlreadySynchronised) {
  // Set before Initialize, since an expectation has to be in place before the calls it judges. The
  // default choice is stored as synchronised, so there is nothing to post.
  EXPECT_CALL(*rest, PostCCPAAcceptConsent(_, _)).Times(0);
  SubjectPlayer();
  Initialize();
  EXPECT_THAT(initialized, ElementsAre(true));
  EXPECT_TRUE(adapter->IsResolved());
  EXPECT_FALSE(adapter->ShouldInteractOnBoot());
  EXPECT_TRUE(adapter->IsApplicableFastCheck());
  EXPECT_TRUE(Stored(Consts::PersistencyCCPAConsentApplicable));
  EXPECT_EQ(StoredStatus(), ConsentStatus::Accept);
  EXPECT_TRUE(Stored(Consts::PersistencyCCPAConsentStatusSynced));
  EXPECT_FALSE(adapter->ShouldSynchronize());
}

// The same adapter goes through all variants, so each answer has to come from the current
// configuration and not from an earlier check. What counts is whether the regime covers the
// player, not the choice made: OptedOut applies just as OptedIn does.
TEST_F(CCPAAdapterTest, TheApplicabilityFollowsTheConfigurationsVariant) {
  struct Case {
    const char* variant;
    bool applies;
  };
  for (const Case test : {Case{"OptedIn", true}, Case{"OptedOut", true}, Case{"InCaNoStatus", true},
                          Case{"holdout", false}, Case{"control", false}}) {
    SCOPED_TRACE(test.variant);
    SubjectPlayer(test.variant);
    // Stays empty if no callback runs, and an empty optional equals neither true nor false, so a
    // silent check fails as well.
    std::optional<bool> applies;
    adapter->CheckIfApplicable([&](bool value) { applies = value; }, [] { FAIL(); });
    EXPECT_EQ(applies, test.applies);
  }
}

TEST_F(CCPAAdapterTest, WithoutConfigurationTheStoredApplicabilityHolds) {
  persistence->SetBool(Consts::PersistencyCCPAConsentApplicable, true);
  Initialize();
  EXPECT_THAT(initialized, ElementsAre(true));
  EXPECT_TRUE(adapter->IsResolved());
  EXPECT_TRUE(adapter->IsApplicableFastCheck());
  // HasKey tells a missing status from a stored one: the regime applies here, yet no default
  // choice is written without a configuration.
  EXPECT_FALSE(persistence->HasKey(Consts::PersistencyCCPAConsentStatus)) << "nothing stored";
}

// The first run finds no configuration and ends as not applicable. The second finds OptedIn and
// updates both the answer and the stored flag, but its own callback is not called: two runs, one
// entry.
TEST_F(CCPAAdapterTest, ARepeatedInitialisationReevaluatesWithoutCompletingAgain) {
  Initialize();
  EXPECT_FALSE(adapter->IsApplicableFastCheck());
  SubjectPlayer();
  Initialize();
  EXPECT_THAT(initialized, ElementsAre(true)) << "completes once";
  EXPECT_TRUE(adapter->IsApplicableFastCheck());
  EXPECT_TRUE(Stored(Consts::PersistencyCCPAConsentApplicable));
}

TEST_F(CCPAAdapterTest, TheMainButtonFlipsTheChoiceAndSendsItAtOnce) {
  SubjectPlayer();
  Initialize();
  std::vector<ConsentStatus> changes;
  adapter->OnConsentChanged().Subscribe([&](const IComplianceAdapter*, const Adapter::ConsentChangedEventArgs& args) {
    changes.push_back(args.Consent);
  });
  // Success is reported inside the call, so no request is left open when the flags are read below.
  EXPECT_CALL(*rest, PostCCPADenyConsent(_, _)).WillOnce([](auto onSuccess, auto) {
    onSuccess(std::make_shared<PostCCPADenyConsentResponse>());
  });
  Answer(true);
  EXPECT_EQ(StoredStatus(), ConsentStatus::Deny);
  EXPECT_TRUE(Stored(Consts::PersistencyCCPAConsentStatusSynced)) << "sent at once and accepted";
  EXPECT_THAT(funnel->tracked, ElementsAre("change_ccpa_consent_status/consent_off"));
  EXPECT_EQ(dismissals, 1);

  // Offline, the flip from Deny back to Accept is still stored and raised to subscribers. The
  // cleared synced flag keeps it marked as unsent, and ShouldSynchronize is true afterwards.
  platform->online = false;
  Answer(true);
  EXPECT_EQ(StoredStatus(), ConsentStatus::Accept);
  EXPECT_TRUE(Stored(Consts::PersistencyCCPAConsentStatusChanged));
  EXPECT_FALSE(Stored(Consts::PersistencyCCPAConsentStatusSynced)) << "offline: left for later";
  EXPECT_THAT(changes, ElementsAre(ConsentStatus::Deny, ConsentStatus::Accept));

  platform->online = true;
  IComplianceRestInternal::OnSuccess<PostCCPAAcceptConsentResponse> answer;
  // The success callback is kept instead of being called, so the request is still open when
  // Synchronize is called a second time. WillOnce permits a single post: both calls share it, and
  // one answer completes both.
  EXPECT_CALL(*rest, PostCCPAAcceptConsent(_, _)).WillOnce([&](auto onSuccess, auto) { answer = onSuccess; });
  ASSERT_TRUE(adapter->ShouldSynchronize());
  std::vector<bool> outcomes;
  adapter->Synchronize([&](bool success) { outcomes.push_back(success); });
  adapter->Synchronize([&](bool success) { outcomes.push_back(success); });
  ASSERT_TRUE(answer);
  answer(std::make_shared<PostCCPAAcceptConsentResponse>());
  EXPECT_THAT(outcomes, ElementsAre(true, true));
  EXPECT_FALSE(adapter->ShouldSynchronize());
}

// The callback passed to EnqueueDialog does not run on a close, so code that waits for it hears
// nothing.
TEST_F(CCPAAdapterTest, ClosingTheDialogChangesNothingAndReportsNothing) {
  SubjectPlayer();
  Initialize();
  Answer(false);
  EXPECT_EQ(StoredStatus(), ConsentStatus::Accept);
  EXPECT_EQ(dismissals, 0);
  EXPECT_TRUE(funnel->tracked.empty());
}

// The country comes first and the state second, which is why the swapped pair CA, US is refused.
TEST(CCPAApplicabilityTest, OnlyCaliforniaInAnyLetterCase) {
  EXPECT_TRUE(CCPAAdapter::IsApplicable("us", "ca"));
  EXPECT_TRUE(CCPAAdapter::IsApplicable("US", "CA"));
  EXPECT_FALSE(CCPAAdapter::IsApplicable("US", "NY"));
  EXPECT_FALSE(CCPAAdapter::IsApplicable("CA", "US"));
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance::ConsentTesting
