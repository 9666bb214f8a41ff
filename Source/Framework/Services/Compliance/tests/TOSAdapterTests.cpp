// The terms-of-service adapter over the real dialog queue and stored preferences: the first
// acceptance, amended legal texts, the acceptance report and the recorded legal versions.

#include "Source/Framework/Services/Compliance/Adapters/TOSAdapter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Source/Framework/Services/Compliance/ComplianceService.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceInternal.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceInternalProvider.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/TOSDialogView.h"
#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationKeys.h"
#include "Source/Framework/Services/Compliance/Rest/Messages/ComplianceResponses.h"
#include "Source/Framework/Services/Compliance/tests/ComplianceServiceTestSupport.h"
#include "Source/Framework/Services/Compliance/tests/TOSAgeGateTestSupport.h"

namespace TovelGames::Framework::Services::Compliance::Testing {
namespace {

using Adapter::TOSAdapter;
using Consts = ComplianceServiceConsts;

// Leaves Userdata unset, which makes the answer an unsigned one; a test that needs a signed answer
// fills Userdata in itself.
std::shared_ptr<PostGetLastAmendedLegalResponse> Amended(std::optional<std::string> version) {
  auto response = std::make_shared<PostGetLastAmendedLegalResponse>();
  response->Version = std::move(version);
  return response;
}

// Takes JSON rather than a string so that a case can also send a time of the wrong type, such as
// the bare number 1609459200.
std::shared_ptr<PostGetUserDataResponse> AcceptedAt(nlohmann::ordered_json policyAcceptedTime) {
  auto response = std::make_shared<PostGetUserDataResponse>();
  response->Userdata = ComplianceResponseBase::UserData{{"policyAcceptedTime", std::move(policyAcceptedTime)}};
  return response;
}

class TOSAdapterTest : public ComplianceServiceTest {
 protected:
  // Each request is parked in its PendingRequests member instead of being answered, so a test can
  // check the state between request and answer. The keepers hold a pointer to those members, which
  // therefore have to live as long as requests can arrive.
  TOSAdapterTest() {
    ON_CALL(*rest, PostGetLastAmendedLegal).WillByDefault(amended.Keeper());
    ON_CALL(*rest, PostAcceptTOS).WillByDefault(accept.Keeper());
    ON_CALL(*rest, PostGetUserData(::testing::_, ::testing::_)).WillByDefault(userData.Keeper());
  }

  // A start of the adapter with what is stored now.
  std::shared_ptr<TOSAdapter> Start() {
    // Each call builds a new adapter over the same persistence_, so a second call within a test
    // plays a restart of the game: only what was stored carries over. The dependencies are set
    // before Initialize because the adapter already reads the stored state and may send the
    // version request there.
    auto adapter = std::make_shared<TOSAdapter>();
    adapter->SetRestInternal(rest);
    // Only the persistence slot is filled; the other services of the provider stay null in these
    // tests.
    adapter->SetServiceProvider(std::make_shared<ComplianceServiceInternalProvider>(
        nullptr, nullptr, persistence_, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    adapter->SetPlatformLayer(dialogs_.platform);
    adapter->SetAnalyticsBinding(dialogs_.funnel);
    // The results of all starts in a test collect in one list, so a single true also shows that
    // the callback ran just once.
    adapter->Initialize([this](bool ok) { initialized.push_back(ok); });
    return adapter;
  }
  void Store(std::string_view key, bool value) { persistence_->SetBool(key, value, false); }
  bool Stored(std::string_view key) { return persistence_->GetBool(key, false); }
  std::string StoredVersions() {
    return persistence_->GetString(Consts::PersistencyAcceptedLegalVersions, std::string("<none>")).value_or("<null>");
  }
  // Stores a player whose acceptance the back end has confirmed. With fetchedOnce true, an online
  // Start asks for the amended version at once; with false, that first fetch is left to
  // Synchronize.
  void StoreAcceptedAndConfirmed(bool fetchedOnce) {
    Store(Consts::PersistencyDataPolicyTermsOfServicesStatus, true);
    Store(Consts::PersistencyTermsOfServicesStatusSynced, true);
    Store(Consts::PersistencyLegalVersionSyncedWithServerOnce, fetchedOnce);
  }
  TOSDialogView& View() { return dialogs_.ViewOn<TOSDialogView>(DialogViewSlot::TosDialog); }
  // The dialog delivers its result only when its close has finished, one frame after the click, so
  // the frame is needed before a test looks at the adapter. The click also fails if no dialog is
  // open.
  void Accept() {
    ASSERT_TRUE(View().acceptButton->Click());
    Host().RunFrames(1);
  }

  ComplianceDialogs dialogs_{GetEngine()};
  std::shared_ptr<::testing::NiceMock<MockComplianceRest>> rest = std::make_shared<::testing::NiceMock<MockComplianceRest>>();
  PendingRequests<PostGetLastAmendedLegalResponse> amended;
  PendingRequests<PostAcceptTOSResponse> accept;
  PendingRequests<PostGetUserDataResponse> userData;
  std::vector<bool> initialized;
};

TEST_F(TOSAdapterTest, AtTheFirstStartThePlayerAcceptsAndTheAcceptanceIsStored) {
  const auto adapter = Start();
  EXPECT_EQ(initialized, std::vector<bool>{true});
  EXPECT_TRUE(amended.requests.empty()) << "no version is fetched before a first acceptance";
  EXPECT_TRUE(adapter->ShouldInteractOnBoot());
  EXPECT_FALSE(adapter->IsResolved());
  EXPECT_FALSE(adapter->ShouldSynchronize()) << "not resolved yet";

  int dismissed = 0;
  adapter->EnqueueDialog(dialogs_.manager, [&] { ++dismissed; });
  // Nothing was accepted before, so the body is the plain text without the legal-update sentence
  // in front.
  EXPECT_EQ(View().noticeBody->text(), dialogs_.localization->GetDefault(LocalizationKeys::Notice_BodyForNewPlayers));
  Accept();
  EXPECT_TRUE(adapter->IsAccepted());
  EXPECT_TRUE(adapter->IsResolved());
  EXPECT_EQ(dismissed, 1);
  // Accepting writes the list even though no version was fetched, hence an empty list and not a
  // missing key.
  EXPECT_EQ(StoredVersions(), "[]");
  // The dash is the recorder's mark for an absent legal version.
  EXPECT_THAT(dialogs_.funnel->events, ::testing::ElementsAre("opened tos_notice", "tos_notice/accept/-"));
  EXPECT_TRUE(adapter->ShouldSynchronize()) << "the acceptance is not reported yet";
}

TEST_F(TOSAdapterTest, AnAmendedVersionAtALaterStartAsksAgainEvenAfterARestart) {
  StoreAcceptedAndConfirmed(true);
  // 1600000000 is the version already accepted; the fetched 1700000000 is not in this list, and
  // that makes the adapter ask again.
  persistence_->SetString(Consts::PersistencyAcceptedLegalVersions, std::string("[\"1600000000\"]"), false);
  auto adapter = Start();
  ASSERT_EQ(amended.requests.size(), 1u);
  amended.Succeed(Amended("1700000000"));
  EXPECT_EQ(initialized, std::vector<bool>{true});
  EXPECT_FALSE(adapter->IsResolved());
  // Both flags are cleared when the new version arrives, not when the dialog is shown. A player
  // who quits before answering is therefore still asked at the next start.
  EXPECT_FALSE(Stored(Consts::PersistencyDataPolicyTermsOfServicesStatus)) << "cleared at once";
  EXPECT_FALSE(Stored(Consts::PersistencyTermsOfServicesStatusSynced));
  EXPECT_EQ(StoredVersions(), "[\"1600000000\"]") << "the new version is recorded only on acceptance";

  // Offline no version can be fetched, so the cleared flag in storage is the only thing left that
  // can make this start ask.
  dialogs_.platform->online = false;
  adapter = Start();
  EXPECT_TRUE(adapter->ShouldInteractOnBoot()) << "the next start asks again, even offline";
  dialogs_.platform->online = true;

  // The version has to be delivered again, because the unaccepted 1700000000 was never written to
  // the stored list.
  adapter = Start();
  amended.Succeed(Amended("1700000000"));
  adapter->EnqueueDialog(dialogs_.manager, nullptr);
  // An amended text puts the legal-update sentence and a space before the usual body.
  EXPECT_EQ(View().noticeBody->text(), dialogs_.localization->GetDefault(LocalizationKeys::Notice_BodyForLegalUpdate) +
                                           " " +
                                           dialogs_.localization->GetDefault(LocalizationKeys::Notice_BodyForNewPlayers));
  Accept();
  // The new version is appended and the earlier one kept, so both count as known from now on.
  EXPECT_EQ(StoredVersions(), "[\"1600000000\",\"1700000000\"]");
  EXPECT_EQ(dialogs_.funnel->events.back(), "tos_notice/accept/1700000000");
}

TEST_F(TOSAdapterTest, AKnownOrMissingVersionOrAFailedFetchResolvesAnAcceptedPlayerAtOnce) {
  enum class Answer { Known, Empty, Failure };
  // None of the three answers brings a version the player has yet to accept: a known one is
  // already in the stored list, and a missing one or a failed request gives no reason to withdraw
  // the acceptance.
  for (const Answer answer : {Answer::Known, Answer::Empty, Answer::Failure}) {
    SCOPED_TRACE(static_cast<int>(answer));
    // Stored again in every pass so that no pass depends on what the previous adapter left in
    // persistence_.
    StoreAcceptedAndConfirmed(true);
    persistence_->SetString(Consts::PersistencyAcceptedLegalVersions, std::string("[\"1600000000\"]"), false);
    const auto adapter = Start();
    if (answer == Answer::Failure) amended.Fail();
    if (answer == Answer::Known) amended.Succeed(Amended("1600000000"));
    if (answer == Answer::Empty) amended.Succeed(Amended(""));
    EXPECT_TRUE(adapter->IsResolved());
    EXPECT_FALSE(adapter->ShouldSynchronize());
    EXPECT_TRUE(adapter->IsAccepted());
  }
}

TEST_F(TOSAdapterTest, AnUnsignedVersionThatIsNotANumberIsIgnoredWhileASignedOneCounts) {
  for (const bool isSigned : {false, true}) {
    SCOPED_TRACE(isSigned);
    StoreAcceptedAndConfirmed(true);
    persistence_->SetString(Consts::PersistencyAcceptedLegalVersions, std::string("[\"1600000000\"]"), false);
    const auto adapter = Start();
    auto answer = Amended("soon");
    // Userdata is what makes the answer signed. The unsigned "soon" is dropped because it is no
    // number, and the old acceptance stands. The signed "soon" is taken as a version missing from
    // the list, so the acceptance is withdrawn.
    if (isSigned) answer->Userdata = ComplianceResponseBase::UserData{{"userId", "u1"}};
    amended.Succeed(answer);
    EXPECT_EQ(adapter->IsResolved(), !isSigned);
    EXPECT_EQ(adapter->IsAccepted(), !isSigned);
  }
}

TEST_F(TOSAdapterTest, OfflineAnAcceptedPlayerIsResolvedWithoutAVersionCheck) {
  StoreAcceptedAndConfirmed(true);
  // Has to be set before Start, since the adapter decides during Initialize whether to send the
  // version request.
  dialogs_.platform->online = false;
  const auto adapter = Start();
  EXPECT_TRUE(adapter->IsResolved());
  EXPECT_TRUE(amended.requests.empty());
}

TEST_F(TOSAdapterTest, AStoredListThatDoesNotParseCountsAsEmptyAndIsOverwritten) {
  // Installed before Start so that an error logged while the adapter reads the list is captured as
  // well.
  Core::Testing::LogCapture logs;
  persistence_->SetString(Consts::PersistencyAcceptedLegalVersions, std::string("{not json"), false);
  const auto adapter = Start();
  EXPECT_TRUE(adapter->AmendedLegalVersions().empty());
  EXPECT_TRUE(Core::Testing::AnyLineContains(logs.Errors(), "Cannot deserialize JSON from the database: {not json"));
  adapter->EnqueueDialog(dialogs_.manager, nullptr);
  Accept();
  // Nothing of the unreadable text survives: the acceptance writes a fresh list, which is empty as
  // no version was fetched.
  EXPECT_EQ(StoredVersions(), "[]");
}

TEST_F(TOSAdapterTest, AResultWhileAlreadyAcceptedSendsNoFunnelEventButResolves) {
  Store(Consts::PersistencyDataPolicyTermsOfServicesStatus, true);
  // Wired by hand and never initialised, so that the dialog's result is what resolves it, while
  // the stored flag already says accepted.
  const auto adapter = std::make_shared<TOSAdapter>();
  adapter->SetServiceProvider(std::make_shared<ComplianceServiceInternalProvider>(
      nullptr, nullptr, persistence_, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
  adapter->SetAnalyticsBinding(dialogs_.funnel);
  adapter->EnqueueDialog(dialogs_.manager, nullptr);
  Accept();
  EXPECT_TRUE(adapter->IsResolved());
  EXPECT_EQ(StoredVersions(), "[]");
  // The opening is tracked by the dialog queue, but the accept line seen at a first acceptance is
  // missing, because the stored status did not change.
  EXPECT_THAT(dialogs_.funnel->events, ::testing::ElementsAre("opened tos_notice"));
}

TEST_F(TOSAdapterTest, TwoReportsUnderWayShareOneRequestAndItsResult) {
  Store(Consts::PersistencyDataPolicyTermsOfServicesStatus, true);
  const auto adapter = Start();
  std::vector<std::string> heard;
  // The first call sends the request. The second finds it under way and waits for its outcome
  // instead of sending another.
  adapter->SyncIfNecessary([&](bool ok) { heard.push_back(std::string("first ") + (ok ? "true" : "false")); });
  adapter->SyncIfNecessary([&](bool ok) { heard.push_back(std::string("second ") + (ok ? "true" : "false")); });
  ASSERT_EQ(accept.requests.size(), 1u);
  accept.Succeed();
  // The first caller hears from inside the answer itself; the waiting one notices the result only
  // on the next frame.
  EXPECT_EQ(heard, std::vector<std::string>{"first true"});
  Host().RunFrames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"first true", "second true"}));
  EXPECT_TRUE(adapter->IsSynchronized());

  // Once reported, the callback runs before the call returns, with no frame and no request in
  // between.
  adapter->SyncIfNecessary([&](bool ok) { heard.push_back(ok ? "again true" : "again false"); });
  EXPECT_EQ(heard.back(), "again true") << "already reported";
  EXPECT_TRUE(accept.requests.empty());
}

TEST_F(TOSAdapterTest, AFailedOrOfflineReportAnswersFalseAndIsTriedAgainLater) {
  Store(Consts::PersistencyDataPolicyTermsOfServicesStatus, true);
  Store(Consts::PersistencyLegalVersionSyncedWithServerOnce, true);
  const auto adapter = Start();
  // Answers the version request of the start without a version, so the acceptance stands and only
  // the report is left to do.
  amended.Succeed(Amended(std::nullopt));
  std::vector<bool> heard;
  adapter->SyncIfNecessary([&](bool ok) { heard.push_back(ok); });
  // The first report fails at the back end, the second never leaves the device. Both callers hear
  // false, and the stored state stays unreported so that a later try remains possible.
  accept.Fail();
  dialogs_.platform->online = false;
  adapter->SyncIfNecessary([&](bool ok) { heard.push_back(ok); });
  EXPECT_EQ(heard, (std::vector<bool>{false, false}));
  EXPECT_TRUE(accept.requests.empty()) << "nothing is sent offline";
  EXPECT_TRUE(adapter->ShouldSynchronize());
}

// Covers a player who accepted before any version was ever fetched. The adapter then compares the
// fetched version, read as a time in seconds, with the acceptance time from the back end, to
// decide whether that version was already covered by the acceptance.
class TOSVersionCheckTest : public TOSAdapterTest {
 protected:
  // Accepted and confirmed, never fetched: Synchronize answers from the stored confirmation and then
  // fetches the amended version.
  std::shared_ptr<TOSAdapter> SynchronizedWithVersion(const std::string& version) {
    StoreAcceptedAndConfirmed(false);
    auto adapter = Start();
    EXPECT_TRUE(adapter->ShouldSynchronize());
    std::vector<bool> heard;
    adapter->Synchronize([&](bool ok) { heard.push_back(ok); });
    EXPECT_EQ(heard, std::vector<bool>{true}) << "before the fetch has answered";
    EXPECT_EQ(amended.requests.size(), 1u);
    // Signed, as the back end answers: an unsigned version that is no number would be ignored.
    auto answer = Amended(version);
    answer->Userdata = ComplianceResponseBase::UserData{{"userId", "u1"}};
    amended.Succeed(answer);
    // The flag is set by the version answer alone, before the user data has been answered, so
    // later starts fetch during Initialize.
    EXPECT_TRUE(Stored(Consts::PersistencyLegalVersionSyncedWithServerOnce));
    return adapter;
  }
};

TEST_F(TOSVersionCheckTest, AVersionOlderThanTheAcceptanceCountsAsAccepted) {
  const auto adapter = SynchronizedWithVersion("1600000000");
  // The version by itself cannot settle the question, so the adapter asks for the user data to
  // learn when the policy was accepted.
  ASSERT_EQ(userData.requests.size(), 1u);
  userData.Succeed(AcceptedAt("2021-01-01T00:00:00Z"));  // 1609459200
  // 1600000000 lies before 1609459200, so the player accepted a text at least as new, and the
  // version is recorded without a dialog.
  EXPECT_EQ(StoredVersions(), "[\"1600000000\"]");
  EXPECT_FALSE(adapter->ShouldSynchronize());
}

TEST_F(TOSVersionCheckTest, ANewerOrUnreadableVersionOrAcceptanceTimeLeavesTheListAlone) {
  struct Case {
    std::string version;
    nlohmann::ordered_json acceptedTime;
  };
  // Recording needs a version strictly older than the acceptance: 1609459200 against 1609459200 is
  // not older, and 1700000000 is later. The last three cannot be compared at all; the final one
  // names the right second, but as a JSON number where a time string is expected.
  const std::vector<Case> cases = {
      {"1609459200", "2021-01-01T00:00:00Z"},  // the same second counts as newer
      {"1700000000", "2021-01-01T00:00:00Z"},
      {"not-a-time", "2021-01-01T00:00:00Z"},
      {"1600000000", "yesterday"},
      {"1600000000", 1609459200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version + " " + c.acceptedTime.dump());
    persistence_->Remove(Consts::PersistencyAcceptedLegalVersions);
    SynchronizedWithVersion(c.version);
    userData.Succeed(AcceptedAt(c.acceptedTime));
    EXPECT_EQ(StoredVersions(), "<none>");
  }
}

// The adapter as the compliance service runs it: its dialog at the first start holds the start-up
// until the player accepts; then the acceptance is reported.
class TOSAdapterInServiceTest : public TOSAdapterTest {
 protected:
  // Hands the service the fixture's own funnel, dialog queue, localisation, platform and back-end
  // client. The service then works on the same objects the test clicks, answers and inspects; the
  // arguments are ignored because those objects are already wired to each other.
  class Factory final : public ComponentDoublesFactoryProvider {
   public:
    explicit Factory(TOSAdapterInServiceTest& test) : test_(test) {}
    std::shared_ptr<IAnalyticsBinding> CreateAnalyticsBinding(std::shared_ptr<Analytics::IAnalyticsService>) override {
      return test_.dialogs_.funnel;
    }
    std::shared_ptr<IDialogManager> CreateDialogManager(std::shared_ptr<ILocalization>, std::shared_ptr<IPlatformLayer>,
                                                        std::shared_ptr<IAnalyticsBinding>) override {
      return test_.dialogs_.manager;
    }
    std::shared_ptr<ILocalization> CreateLocalization(std::shared_ptr<const ComplianceServiceInternalProvider>,
                                                      std::shared_ptr<IPlatformLayer>) override {
      return test_.dialogs_.localization;
    }
    std::shared_ptr<IPlatformLayer> CreatePlatformLayer() override { return test_.dialogs_.platform; }
    std::shared_ptr<IComplianceRestInternal> CreateRestInternal(std::string, std::shared_ptr<IPlatformLayer>) override {
      return test_.rest;
    }

   private:
    TOSAdapterInServiceTest& test_;
  };

  // Keeps only a reference to the fixture; its members are looked up when the service asks for a
  // component.
  Factory factory_{*this};
};

TEST_F(TOSAdapterInServiceTest, TheStartWaitsForTheAcceptanceAndThenReportsIt) {
  // Created here and captured by the registration, so the test holds the very instance that the
  // service runs.
  const auto adapter = std::make_shared<TOSAdapter>();
  const ComplianceAdapterCatalogue::Builder regimes = [adapter](const auto&, const auto&) {
    return std::vector<ComplianceAdapterRegistration>{
        {&typeid(Adapter::ITOSAdapter), [adapter] { return adapter; }, std::nullopt}};
  };
  auto internal = std::make_shared<ComplianceServiceInternal>(nullptr, regimes, factory_);
  Core::ServiceLocator::Instance().LoadServices(
      Core::ServiceBatch().Add<IComplianceService>(std::make_shared<ComplianceService>(internal)));
  const auto service = Core::ServiceLocator::Instance().GetService<IComplianceService>();
  // Gives the start-up frames to initialise the adapter and open its dialog; it then stays
  // unresolved until the player answers.
  Host().RunFrames(2);
  EXPECT_FALSE(service->IsAllResolved());
  ASSERT_TRUE(View().IsVisible());

  Accept();
  // Further frames let the service notice the resolved adapter and begin its synchronisation.
  Host().RunFrames(2);
  EXPECT_TRUE(service->IsAllResolved());
  ASSERT_EQ(accept.requests.size(), 1u) << "the acceptance is reported once resolved";
  accept.Succeed();
  EXPECT_TRUE(adapter->IsSynchronized());
  // The fetch was skipped at the start, as nothing had been accepted yet, and follows only after
  // the back end has confirmed the acceptance.
  EXPECT_EQ(amended.requests.size(), 1u) << "then the amended version is fetched once";
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance::Testing
