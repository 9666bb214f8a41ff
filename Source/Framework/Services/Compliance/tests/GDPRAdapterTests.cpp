// The GDPR regime: who is subject to it, the two ways of collecting consent, the consent the platform
// reports, the one-time carry-over of the older generation's answer, and the synchronisation.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Services/Compliance/Adapters/GDPRAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/GDPRLegacyMigration.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"
#include "Source/Framework/Services/Compliance/Dialogs/CMPDialog.h"
#include "Source/Framework/Services/Compliance/Dialogs/GDPRDialog.h"
#include "Source/Framework/Services/Compliance/Rest/Messages/ComplianceResponses.h"
#include "Source/Framework/Services/Compliance/tests/ConsentTestSupport.h"

namespace TovelGames::Framework::Services::Compliance::ConsentTesting {
namespace {

using Adapter::ConsentDetail;
using Adapter::ConsentStatus;
using Adapter::GDPRAdapter;
using ConsentManagement::CMPFeatures;
using ConsentManagement::FeatureData;
using Consts = ComplianceServiceConsts;
using ::testing::_;
using ::testing::ElementsAre;

// Each test gets a fresh adapter that is wired but not initialised, so it can prepare the stored
// values and the configuration before it calls Initialize.
class GDPRAdapterTest : public ConsentTest {
 protected:
  // The adapter member has its initialiser below and therefore exists before this body runs.
  GDPRAdapterTest() { Wire(*adapter); }

  // A player the configuration marks subject, with or without the consent-management platform.
  void SubjectPlayer(bool enableCMPConsent) {
    // The configuration carries its flags as text, so the booleans are written out as "true" and
    // "false".
    ulm->SetUA({{"isGdprUser", "true"}, {"enableCMPConsent", enableCMPConsent ? "true" : "false"}});
  }
  void Initialize() {
    // Every callback is appended, so a check for exactly one element also proves that the callback
    // did not run twice.
    adapter->Initialize([this](bool success) { initialized.push_back(success); });
  }
  ConsentStatus StoredStatus() {
    // A missing key reads as 0, so this alone cannot tell "never stored" from a stored 0; HasKey
    // is used where that matters.
    return static_cast<ConsentStatus>(persistence->GetInt(Consts::PersistencyGDPRConsentStatus, 0));
  }
  ConsentDetail StoredDetail() {
    return static_cast<ConsentDetail>(persistence->GetInt(Consts::PersistencyGDPRConsentStatusDetail, 0));
  }
  bool Stored(std::string_view key) { return persistence->GetBool(key, false); }
  // Writes the two values straight to storage, past the adapter: no change event is raised, and
  // the changed and synced flags stay as they were.
  void StoreAnswer(ConsentStatus status, ConsentDetail detail) {
    persistence->SetInt(Consts::PersistencyGDPRConsentStatus, static_cast<int>(status));
    persistence->SetInt(Consts::PersistencyGDPRConsentStatusDetail, static_cast<int>(detail));
  }
  // Only the feature and its status matter to these tests; the remaining fields get fixed values.
  static FeatureData Feature(CMPFeatures feature, bool status) { return {feature, status, false, "id", "name"}; }

  std::shared_ptr<GDPRAdapter> adapter = std::make_shared<GDPRAdapter>();
  std::vector<bool> initialized;
};

// Any one of three sources makes the player subject: the flag in the configuration, an earlier
// detection or a stored country code. Without a configuration the answer is no, even with an
// earlier detection. A flag that reads "yes" instead of "true" does not count.
TEST_F(GDPRAdapterTest, ThePlayerIsSubjectByTheConfigurationOrByWhatEarlierRunsStored) {
  struct Case {
    const char* name;
    std::optional<std::string> isGdprUser;  // none: no configuration at all
    bool detectedOnce;
    std::optional<std::string> countryCode;
    bool applies;
  };
  const Case cases[] = {
      {"configuration says so", "true", false, std::nullopt, true},
      {"configuration says no", "false", false, std::nullopt, false},
      {"detected once, configuration now says no", "false", true, std::nullopt, true},
      {"a migrated country code", "false", false, "AT", true},
      {"an unreadable flag", "yes", false, std::nullopt, false},
      {"no configuration", std::nullopt, true, std::nullopt, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // A detection in one case is stored and would make the next case subject too, so storage is
    // emptied each time.
    persistence->DeleteAll();
    if (test.detectedOnce) persistence->SetBool(Consts::PersistencyGDPRDetectedOnce, true);
    if (test.countryCode) persistence->SetString(Consts::PersistencyGDPRConsentEEACountryCode, test.countryCode);
    ulm->uaConfig = nullptr;
    if (test.isGdprUser) ulm->SetUA({{"isGdprUser", *test.isGdprUser}, {"enableCMPConsent", "true"}});
    // Starts empty so that a callback that never runs fails the comparison below instead of
    // passing as false.
    std::optional<bool> applies;
    adapter->CheckIfApplicable([&](bool value) { applies = value; }, [] { FAIL() << "no failure outside sunset"; });
    EXPECT_EQ(applies, test.applies);
    // The flag is set by any positive outcome and is not cleared by a negative one. The country
    // code case ends with it set although the configuration says no; the case without
    // configuration keeps the flag it started with.
    EXPECT_EQ(Stored(Consts::PersistencyGDPRDetectedOnce), test.applies || test.detectedOnce) << "sticky once detected";
  }
}

// The stored applicability starts as true and the new configuration says no. Initialising turns
// the old value into WasApplicable and stores false as the current one, so both can be read
// afterwards.
TEST_F(GDPRAdapterTest, ANonSubjectPlayerResolvesAtOnceAndTheApplicabilityMovesOn) {
  persistence->SetBool(Consts::PersistencyGDPRConsentApplicable, true);
  ulm->SetUA({{"isGdprUser", "false"}});
  Initialize();
  EXPECT_THAT(initialized, ElementsAre(true));
  EXPECT_TRUE(adapter->IsResolved());
  EXPECT_FALSE(adapter->IsApplicableFastCheck());
  EXPECT_TRUE(adapter->WasApplicable());
  EXPECT_FALSE(Stored(Consts::PersistencyGDPRConsentApplicable));
  EXPECT_FALSE(adapter->ShouldInteractOnBoot());
}

TEST_F(GDPRAdapterTest, InSunsetPhase2TheStoredApplicabilityHoldsAndNothingIsAsked) {
  // The sunset phase is held by this local object, so it has to stay in scope until the end of the
  // test.
  Testing::SunsetActivationTesting phase2(SunsetState::Phase2);
  persistence->SetBool(Consts::PersistencyGDPRConsentApplicable, true);
  SubjectPlayer(true);
  Initialize();
  EXPECT_THAT(initialized, ElementsAre(true));
  EXPECT_TRUE(adapter->IsResolved());
  EXPECT_TRUE(adapter->IsApplicableFastCheck());
  EXPECT_FALSE(adapter->ShouldInteractOnBoot());
  std::vector<std::string> failed;
  // The adapter counts as applicable, yet the settings request ends in the failure callback,
  // called before EnqueueSettingsDialog returns.
  adapter->EnqueueSettingsDialog(dialogs, nullptr, [&] { failed.push_back("failed"); });
  EXPECT_THAT(failed, ElementsAre("failed")) << "the platform's stand-in has no screens to answer";
}

// Follows one answer through the whole legacy path: the click, the close on the next frame, the
// stored status and detail, the change event, the analytics lines and the pending synchronisation.
TEST_F(GDPRAdapterTest, TheLegacyBootDialogStoresTheAnswerAndResolves) {
  SubjectPlayer(false);
  Initialize();
  EXPECT_TRUE(adapter->UseLegacyConsent());
  // Initialisation reports success before the player has answered; resolving is a separate state
  // that waits for the dialog.
  EXPECT_THAT(initialized, ElementsAre(true));
  ASSERT_TRUE(adapter->ShouldInteractOnBoot());
  EXPECT_FALSE(adapter->IsResolved());

  std::vector<Adapter::ConsentChangedEventArgs> changes;
  adapter->OnConsentChanged().Subscribe(
      [&](const IComplianceAdapter*, const Adapter::ConsentChangedEventArgs& args) { changes.push_back(args); });
  bool dismissed = false;
  adapter->EnqueueDialog(dialogs, [&] { dismissed = true; });
  auto& view = ViewIn<GDPRDialogView>(DialogViewSlot::GdprConsentDialog);
  // The click alone does not resolve the adapter. Everything checked after the step belongs to the
  // finished close.
  ASSERT_TRUE(view.acceptButton->Click());
  EXPECT_FALSE(adapter->IsResolved()) << "the close finishes on the next frame";
  Step();
  EXPECT_TRUE(adapter->IsResolved());
  EXPECT_TRUE(dismissed);
  EXPECT_EQ(StoredStatus(), ConsentStatus::Accept);
  EXPECT_EQ(StoredDetail(), ConsentDetail::AcceptedAll);
  // Changed without synced means that the answer still has to be sent, which is why
  // ShouldSynchronize is true at the end.
  EXPECT_TRUE(Stored(Consts::PersistencyGDPRConsentStatusChanged));
  EXPECT_FALSE(Stored(Consts::PersistencyGDPRConsentStatusSynced));
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].Consent, ConsentStatus::Accept);
  EXPECT_EQ(changes[0].Detail, ConsentDetail::AcceptedAll);
  EXPECT_THAT(funnel->tracked, ElementsAre("consent_notice/accept"));
  // The detail between the slashes is empty in the first line because nothing was stored when the
  // dialog appeared; the closing line already carries the new answer.
  EXPECT_THAT(funnel->consent, ElementsAre("consent_notice/visible//loading_screen",
                                           "consent_notice/close/accepted_all/loading_screen"));
  EXPECT_TRUE(adapter->ShouldSynchronize());
}

// With an answer in storage the adapter is resolved right after Initialize, and OK in the settings
// confirms that same answer. The close is still reported and the callback still runs once, but no
// change is flagged.
TEST_F(GDPRAdapterTest, TheLegacySettingsDialogAnsweredWithTheStoredConsentChangesNothing) {
  StoreAnswer(ConsentStatus::Accept, ConsentDetail::AcceptedAll);
  SubjectPlayer(false);
  Initialize();
  EXPECT_TRUE(adapter->IsResolved()) << "an answer is stored: nothing to ask";
  int dismissed = 0;
  adapter->EnqueueSettingsDialog(
      dialogs, [&] { ++dismissed; }, nullptr);
  ASSERT_TRUE(ViewIn<GDPRDialogView>(DialogViewSlot::GdprConsentDialog).okButton->Click());
  Step();
  EXPECT_EQ(dismissed, 1);
  EXPECT_TRUE(funnel->tracked.empty());
  EXPECT_FALSE(Stored(Consts::PersistencyGDPRConsentStatusChanged));
  // The visible line is expected twice for this single showing, and here it names the stored
  // detail, unlike at the first boot.
  EXPECT_THAT(funnel->consent, ElementsAre("privacy_settings/visible/accepted_all/settings",
                                           "privacy_settings/visible/accepted_all/settings",
                                           "privacy_settings/close/accepted_all/settings"));
}

// Here the consent comes from the platform's report, not from the dialog's own buttons. The dialog
// in the queue only covers the time in which the platform shows its screen.
TEST_F(GDPRAdapterTest, ThePlatformCollectsConsentAtBootAndTheAdapterResolvesWhenItsScreenGoes) {
  SubjectPlayer(true);
  Initialize();
  EXPECT_FALSE(adapter->UseLegacyConsent());
  EXPECT_TRUE(cmp->initialized);
  EXPECT_TRUE(adapter->CanShowDialog());
  ASSERT_TRUE(adapter->ShouldInteractOnBoot());
  adapter->EnqueueDialog(dialogs, nullptr);
  EXPECT_THAT(cmp->shown, ElementsAre("consent"));
  EXPECT_NE(dynamic_cast<CMPDialog*>(dialogs->Current()), nullptr);
  // The platform's own entry is off and the result is still AcceptedAll, because that entry is
  // left out of the count. The report comes before the screen is answered, so the consent is known
  // when the dialog closes.
  cmp->Report({Feature(CMPFeatures::Usercentrics, false), Feature(CMPFeatures::Appsflyer, true)});
  cmp->Answer(true);
  Step();
  EXPECT_TRUE(adapter->IsResolved());
  EXPECT_EQ(adapter->Consent(), ConsentStatus::Accept);
  EXPECT_EQ(adapter->ConsentDetail(), ConsentDetail::AcceptedAll);
}

TEST_F(GDPRAdapterTest, APlatformThatCannotStartLeavesTheAdapterResolvedWithoutADialog) {
  SubjectPlayer(true);
  // The failed start is not passed on as a failed initialisation: the callback still gets true,
  // and the player is not held up by a consent dialog that could not be shown.
  cmp->initializes = false;
  Initialize();
  EXPECT_THAT(initialized, ElementsAre(true));
  EXPECT_TRUE(adapter->IsResolved());
  EXPECT_FALSE(adapter->ShouldInteractOnBoot());
}

// The status is Accept only when every counted feature is on. One of three gives PartiallyAccepted
// in the detail but Deny as the status. No Initialize is needed here, since the wired adapter
// already handles the reports.
TEST_F(GDPRAdapterTest, TheReportedFeaturesGiveTheDetailAndTheStatus) {
  struct Case {
    const char* name;
    std::vector<FeatureData> features;
    ConsentDetail detail;
    ConsentStatus status;
  };
  const Case cases[] = {
      {"all but the platform's own entry",
       {Feature(CMPFeatures::Usercentrics, false), Feature(CMPFeatures::Firebase, true),
        Feature(CMPFeatures::Appsflyer, true)},
       ConsentDetail::AcceptedAll,
       ConsentStatus::Accept},
      {"one of three",
       {Feature(CMPFeatures::Firebase, true), Feature(CMPFeatures::Appsflyer, false),
        Feature(CMPFeatures::GoogleAds, false)},
       ConsentDetail::PartiallyAccepted,
       ConsentStatus::Deny},
      {"none",
       {Feature(CMPFeatures::Firebase, false), Feature(CMPFeatures::Appsflyer, false)},
       ConsentDetail::DeniedAll,
       ConsentStatus::Deny},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Without this the second case would be a change to the first answer, which is tracked with
    // other events.
    persistence->DeleteAll();
    funnel->tracked.clear();
    cmp->Report(test.features);
    EXPECT_EQ(StoredDetail(), test.detail);
    EXPECT_EQ(StoredStatus(), test.status);
    EXPECT_TRUE(Stored(Consts::PersistencyGDPRConsentStatusChanged));
    const std::string first = test.status == ConsentStatus::Accept ? "consent_notice/accept" : "consent_notice/deny";
    EXPECT_THAT(funnel->tracked, ElementsAre(first, first))
        << "a first answer: no change events; once from the change, once from the update";
  }
}

// Whether an update is a change depends on the stored detail. One denied feature gives DeniedAll,
// which is already stored, so no event is raised and a single confirmation is tracked.
TEST_F(GDPRAdapterTest, AnUpdateWithTheStoredDetailOnlyConfirms) {
  StoreAnswer(ConsentStatus::Deny, ConsentDetail::DeniedAll);
  int changes = 0;
  adapter->OnConsentChanged().Subscribe(
      [&](const IComplianceAdapter*, const Adapter::ConsentChangedEventArgs&) { ++changes; });
  cmp->Report({Feature(CMPFeatures::Firebase, false)});
  EXPECT_EQ(changes, 0);
  EXPECT_THAT(funnel->tracked, ElementsAre("change_consent_status/ok"));

  funnel->tracked.clear();
  // Now the same feature is on, the detail moves from DeniedAll to AcceptedAll, and the listener
  // runs once.
  cmp->Report({Feature(CMPFeatures::Firebase, true)});
  EXPECT_EQ(changes, 1);
  EXPECT_THAT(funnel->tracked, ElementsAre("change_consent_status/consent_on", "change_consent_status/ok",
                                           "change_consent_status/consent_on", "change_consent_status/ok"))
      << "once from the change, once from the update";
}

TEST_F(GDPRAdapterTest, AnUpdateWithoutAListChangesNothing) {
  funnel->tracked.clear();
  adapter->OnConsentChanged().Subscribe(
      [](const IComplianceAdapter*, const Adapter::ConsentChangedEventArgs&) { FAIL(); });
  // The default arguments carry no feature list. That must not be read as an empty list and stored
  // as an answer.
  cmp->features.Raise(nullptr, ConsentManagement::UpdateFeaturesEventArgs{});
  // HasKey is asked instead of reading the value, because a read with a fallback would hide a key
  // that was written.
  EXPECT_FALSE(persistence->HasKey(Consts::PersistencyGDPRConsentStatus));
}

// 7 and 9 match none of the known values. The adapter maps them to its "no answer" values instead
// of handing an unknown number to its callers.
TEST_F(GDPRAdapterTest, AnUnreadableStoredStatusReadsAsNoAnswer) {
  persistence->SetInt(Consts::PersistencyGDPRConsentStatus, 7);
  persistence->SetInt(Consts::PersistencyGDPRConsentStatusDetail, 9);
  EXPECT_EQ(adapter->Consent(), ConsentStatus::NoResponse);
  EXPECT_EQ(adapter->ConsentDetail(), ConsentDetail::None);
}

// Initialize has already chosen the platform's way of collecting consent, so the later request for
// the legacy mode is ignored without an error.
TEST_F(GDPRAdapterTest, TheLegacyModeCannotChangeOnceInitialised) {
  SubjectPlayer(true);
  Initialize();
  adapter->SetUseLegacyConsent(true);
  EXPECT_FALSE(adapter->UseLegacyConsent());
}

// Switching on the legacy mode is what starts the carry-over. The old Deny becomes DeniedAll, and
// the country is taken from the original locale: "de_at" gives AT, while the last locale "en_US"
// names no EEA country.
TEST_F(GDPRAdapterTest, TheOlderGenerationsAnswerIsCarriedOverOnce) {
  persistence->SetBool(Consts::PersistencyGDPRLegacyConsentShowedOnce, true);
  persistence->SetInt(Consts::PersistencyGDPRLegacyConsentStatus, static_cast<int>(ConsentStatus::Deny));
  persistence->SetString(Consts::PersistencyGDPRLegacyLastLocale, std::string("en_US"));
  persistence->SetString(Consts::PersistencyGDPRLegacyOriginalLocale, std::string("de_at"));
  adapter->SetUseLegacyConsent(true);
  EXPECT_EQ(StoredStatus(), ConsentStatus::Deny);
  EXPECT_EQ(StoredDetail(), ConsentDetail::DeniedAll);
  EXPECT_EQ(persistence->GetString(Consts::PersistencyGDPRConsentEEACountryCode, std::nullopt), "AT");
  EXPECT_TRUE(Stored(Consts::PersistencyGDPRConsentApplicable));
  EXPECT_TRUE(Stored(Consts::PersistencyGDPRConsentStatusChanged)) << "the older generation never synced it";
  EXPECT_TRUE(Stored(Consts::PersistencyGDPRMigrationFrom4x));

  // A different answer is stored on purpose: a second carry-over would put the old Deny back and
  // fail the check below.
  persistence->SetInt(Consts::PersistencyGDPRConsentStatus, static_cast<int>(ConsentStatus::Accept));
  adapter->SetUseLegacyConsent(true);
  EXPECT_EQ(StoredStatus(), ConsentStatus::Accept) << "never migrated twice";
}

// The country is the part after the underscore, put in capitals: "de_at" gives AT. A locale with
// no country part, an empty one or a country outside the EEA, such as US, gives no code, and
// neither does a missing locale.
TEST(GDPRLegacyMigrationTest, OnlyAnEEACountryComesFromALocale) {
  using Migration = Adapter::GDPRLegacyMigration;
  EXPECT_EQ(Migration::CountryCodeFromLocale("de_at"), "AT");
  EXPECT_EQ(Migration::CountryCodeFromLocale("fr_FR"), "FR");
  for (const char* none : {"en", "en_US", "", "_"}) {
    SCOPED_TRACE(none);
    EXPECT_EQ(Migration::CountryCodeFromLocale(std::string(none)), std::nullopt);
  }
  EXPECT_EQ(Migration::CountryCodeFromLocale(std::nullopt), std::nullopt);
}

// Starts with an accepted answer that is marked as changed and not yet synced. The player is not
// subject by the configuration, so initialising needs no dialog, and the stored answer still has
// to be sent.
class GDPRSynchronizationTest : public GDPRAdapterTest {
 protected:
  GDPRSynchronizationTest() {
    ulm->SetUA({{"isGdprUser", "false"}});
    Initialize();
    StoreAnswer(ConsentStatus::Accept, ConsentDetail::AcceptedAll);
    persistence->SetBool(Consts::PersistencyGDPRConsentStatusChanged, true);
  }
};

// The second caller arrives while the first request is still open and must join it. WillOnce
// permits one call, so a second request would fail the test.
TEST_F(GDPRSynchronizationTest, TwoCallersShareOneRequest) {
  IComplianceRestInternal::OnSuccess<PostGDPRAcceptConsentResponse> answer;
  // The success callback is kept instead of called, which leaves the request open until the test
  // answers it below.
  EXPECT_CALL(*rest, PostGDPRAcceptConsent(_, _)).WillOnce([&](auto onSuccess, auto) { answer = onSuccess; });
  std::vector<bool> outcomes;
  ASSERT_TRUE(adapter->ShouldSynchronize());
  adapter->Synchronize([&](bool success) { outcomes.push_back(success); });
  adapter->Synchronize([&](bool success) { outcomes.push_back(success); });
  ASSERT_TRUE(answer);
  EXPECT_TRUE(outcomes.empty());
  answer(std::make_shared<PostGDPRAcceptConsentResponse>());
  EXPECT_THAT(outcomes, ElementsAre(true, true));
  // Success swaps the two flags: synced is set and changed is cleared. From then on Synchronize
  // reports true at once without a request.
  EXPECT_TRUE(Stored(Consts::PersistencyGDPRConsentStatusSynced));
  EXPECT_FALSE(Stored(Consts::PersistencyGDPRConsentStatusChanged));
  EXPECT_FALSE(adapter->ShouldSynchronize());
  adapter->Synchronize([&](bool success) { outcomes.push_back(success); });
  EXPECT_THAT(outcomes, ElementsAre(true, true, true)) << "already synchronised: nothing sent";
}

// The first attempt reaches the server and fails; the second finds the network off and reports
// false without a request, since only one call is allowed. Neither touches the flags, so the
// answer stays due.
TEST_F(GDPRSynchronizationTest, AFailureOrNoNetworkKeepsTheFlagsForTheNextAttempt) {
  StoreAnswer(ConsentStatus::Deny, ConsentDetail::DeniedAll);
  // A stored Deny goes to its own request, separate from the one for an accepted answer. The
  // failure is delivered inside the call, so the first outcome is there when Synchronize returns.
  EXPECT_CALL(*rest, PostGDPRDenyConsent(_, _)).WillOnce([](auto, auto onFail) {
    onFail(Core::Network::URApiError(Core::Network::HttpError::Network, "offline", std::nullopt));
  });
  std::vector<bool> outcomes;
  adapter->Synchronize([&](bool success) { outcomes.push_back(success); });
  platform->online = false;
  adapter->Synchronize([&](bool success) { outcomes.push_back(success); });
  EXPECT_THAT(outcomes, ElementsAre(false, false));
  EXPECT_TRUE(adapter->ShouldSynchronize());
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance::ConsentTesting
