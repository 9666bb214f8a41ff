// The UK age gate over the real dialog queue and stored preferences: who it applies to, the age
// choice, the hard gate with its waiting time, the delete-account link and the age report.

#include "Source/Framework/Services/Compliance/Adapters/UKAADCAdapter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Services/Compliance/Adapters/IPrivacySettingsAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/IULMAdapter.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceInternalProvider.h"
#include "Source/Framework/Services/Compliance/Dialogs/AgeSelectionDialog.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogLinkHandler.h"
#include "Source/Framework/Services/Compliance/Dialogs/HardAgeGateDialog.h"
#include "Source/Framework/Services/Compliance/Rest/Messages/ComplianceResponses.h"
#include "Source/Framework/Services/Compliance/ULM/ULMUAConfig.h"
#include "Source/Framework/Services/Compliance/tests/ComplianceServiceTestSupport.h"
#include "Source/Framework/Services/Compliance/tests/TOSAgeGateTestSupport.h"
#include "Source/Framework/Services/Compliance/tests/TestComplianceAdapters.h"

namespace TovelGames::Framework::Services::Compliance::Testing {
namespace {

using Adapter::UKAADC::UKAADCAdapter;
using Consts = ComplianceServiceConsts;
using ::testing::_;
using ::testing::ElementsAre;

// Only the UK question has a fixed answer here; whatever else is asked of the configuration falls
// to the base class.
class FixedUAConfig final : public ULMUAConfig {
 public:
  explicit FixedUAConfig(bool isUK) : isUK_(isUK) {}
  bool IsUK() const override { return isUK_; }

 private:
  bool isUK_;
};

// The experiment configurations, already fetched: a user-acquisition configuration or none.
class FixedULMAdapter final : public Adapter::ComplianceAdapterAbstract, public virtual Adapter::IULMAdapter {
 public:
  // Completes with success inside the call itself.
  void Initialize(Completion onComplete) override { DoCompleteInitialization(true, onComplete); }
  sys::Event<>& OnConfigsFetched() override { return fetched_; }
  std::shared_ptr<ULMUAConfig> UAConfig() const override { return uaConfig; }
  std::shared_ptr<ULMCCPAConfig> CCPAConfig() const override { return nullptr; }
  bool DidQueriedOnce() const override { return true; }
  // Runs the callback before returning, so work that hangs on the fetch happens within the
  // caller's own call. The flag in the second parameter is ignored.
  bool WhenConfigsFetched(std::function<void()> onFetched, bool) override {
    if (onFetched) onFetched();
    return true;
  }
  void SetForceInvokeWhenCallsAfterQueryMade(bool) override {}
  void ForceFetchConfigs() override {}

  // Null until a test calls InTheUK; null is the case in which no user-acquisition configuration
  // exists.
  std::shared_ptr<ULMUAConfig> uaConfig;

 private:
  sys::Event<> fetched_;
};

// Stands in for the deletion dialog by keeping its callbacks instead of showing anything, so the
// test decides when and how the deletion ends.
class RecordingPrivacySettingsAdapter final : public ScriptedInteractiveAdapter<Adapter::IPrivacySettingsAdapter> {
 public:
  using ScriptedInteractiveAdapter::ScriptedInteractiveAdapter;
  void EnqueueDeletePersonalDataDialog(std::shared_ptr<IDialogManager>, Action onDismiss, Action onError) override {
    deleteDialogs.push_back({std::move(onDismiss), std::move(onError)});
  }
  // In each pair the dismiss action comes first and the error action second.
  std::vector<std::pair<Action, Action>> deleteDialogs;
};

class UKAADCAdapterTest : public ComplianceServiceTest {
 protected:
  // Must differ from 0, because a stored entry time of 0 counts as no entry time. The expected
  // expiry times below are derived from this number.
  static constexpr std::int64_t kNow = 1'000'000;  // 1970-01-12 13:46:40 UTC

  UKAADCAdapterTest() {
    // The wall clock runs one hour ahead of UTC, so local and UTC times can't be mixed up
    // unnoticed: the stored entry is 13:46:40 while the report has to say 14:46:40.
    Host().SetWallClock(sys::DateTime(sys::DateTime::UnixEpochTicks + kNow * sys::TimeSpan::TicksPerSecond,
                                      sys::DateTimeKind::Utc),
                        sys::TimeSpan::FromSeconds(3600));
    // Each post is written down as "time age country", with "-" for a missing country, and stays
    // unanswered until the test calls Succeed or Fail on report. That gap is what lets a second
    // caller arrive while a request is still running.
    ON_CALL(*rest, PostAgeGateData).WillByDefault([this](std::string time, std::string age,
                                                         std::optional<std::string> country, auto onSuccess, auto onFail) {
      reports.push_back(time + " " + age + " " + country.value_or("-"));
      report.requests.push_back({std::move(onSuccess), std::move(onFail)});
    });
  }

  // Builds and initializes an adapter the way its owner would: every dependency is handed over
  // before Initialize. Tests set the configuration and the stored values first, so the adapter
  // finds them from its start.
  std::shared_ptr<UKAADCAdapter> Start() {
    auto adapter = std::make_shared<UKAADCAdapter>();
    adapter->SetRestInternal(rest);
    // The arguments are positional; only persistence and the user service are supplied.
    // StubUserService is where the id "player-1" in the hard gate options comes from.
    adapter->SetServiceProvider(std::make_shared<ComplianceServiceInternalProvider>(
        nullptr, nullptr, persistence_, std::make_shared<StubUserService>(), nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr));
    adapter->SetPlatformLayer(dialogs_.platform);
    adapter->SetAnalyticsBinding(dialogs_.funnel);
    // Dependencies are looked up by interface type, and any type other than these three yields
    // null.
    adapter->ResolveInternalDependencies([this](const std::type_info& type) -> std::shared_ptr<IComplianceAdapter> {
      if (type == typeid(Adapter::ITOSAdapter)) return tos;
      if (type == typeid(Adapter::IULMAdapter)) return ulm;
      if (type == typeid(Adapter::IPrivacySettingsAdapter)) return privacy;
      return nullptr;
    });
    adapter->Initialize([](bool) {});
    return adapter;
  }
  void InTheUK(bool isUK) { ulm->uaConfig = std::make_shared<FixedUAConfig>(isUK); }
  // Puts a band and its entry time (Unix seconds, UTC) in place as if chosen earlier. The synced
  // flag is left alone, so the report for this band is still due.
  void StoreAge(const std::string& age, std::int64_t entry) {
    persistence_->SetString(Consts::PersistencyAgeGateAge, age, false);
    persistence_->SetLong(Consts::PersistencyAgeGateEntryUtcDate, entry, false);
  }
  // "-" means that no band is stored, which keeps it apart from a stored empty text.
  std::string StoredAge() { return persistence_->GetString(Consts::PersistencyAgeGateAge, std::nullopt).value_or("-"); }
  // A missing entry reads as -1, so it can't pass for a stored 0.
  std::int64_t StoredEntry() { return persistence_->GetLong(Consts::PersistencyAgeGateEntryUtcDate, -1); }
  AgeSelectionView& Selection() { return dialogs_.ViewOn<AgeSelectionView>(DialogViewSlot::AgeSelectionDialog); }
  // Index 0 is the band 13-17 and index 3 is 50+. A failed ASSERT leaves only this helper, not the
  // test that called it.
  void Pick(std::size_t index) {
    ASSERT_TRUE(Selection().AgeCollectionButtons().at(index)->GetSceneObject().GetComponent<stavo::Button>()->Click());
  }
  // Confirms the band picked last and runs one frame, so the checks that follow see the state
  // after it. Pick runs no frame of its own.
  void Continue() {
    ASSERT_TRUE(Selection().ageCollectionButtonContinue->Click());
    Host().RunFrames(1);
  }
  // Null both when no dialog is showing and when the current one is of another type.
  HardAgeGateDialog* HardGate() { return dynamic_cast<HardAgeGateDialog*>(dialogs_.manager->Current()); }
  // Keeps the funnel events that start with "age: " and cuts off those five characters, so "age:
  // hard_age_gate/update_age/-" becomes "hard_age_gate/update_age/-". Order is preserved, and
  // events of other dialogs drop out.
  std::vector<std::string> AgeEvents() {
    std::vector<std::string> age;
    for (const auto& event : dialogs_.funnel->events) {
      if (event.rfind("age: ", 0) == 0) age.push_back(event.substr(5));
    }
    return age;
  }

  ComplianceDialogs dialogs_{GetEngine()};
  std::shared_ptr<::testing::NiceMock<MockComplianceRest>> rest = std::make_shared<::testing::NiceMock<MockComplianceRest>>();
  std::shared_ptr<AdapterJournal> journal = std::make_shared<AdapterJournal>();
  std::shared_ptr<FakeTOSAdapter> tos = std::make_shared<FakeTOSAdapter>("tos", journal);
  std::shared_ptr<FixedULMAdapter> ulm = std::make_shared<FixedULMAdapter>();
  std::shared_ptr<RecordingPrivacySettingsAdapter> privacy = std::make_shared<RecordingPrivacySettingsAdapter>("privacy", journal);
  // Callbacks of posts not yet answered, filled by the PostAgeGateData action.
  PendingRequests<PostAgeGateDataResponse> report;
  std::vector<std::string> reports;
};

// Being outside the UK removes the interaction but not the dependency on the terms: IsResolved
// follows the terms adapter even when the gate does not apply.
TEST_F(UKAADCAdapterTest, OutsideTheUKTheGateIsPassedAtOnceButResolvesAfterTheTerms) {
  InTheUK(false);
  // Contradicts the configuration on purpose, so the checks can tell the old stored value
  // (WasApplicable) from the new answer (IsApplicableFastCheck).
  persistence_->SetBool(Consts::PersistencyAgeGateIsSubject, true, false);
  const auto adapter = Start();
  EXPECT_TRUE(adapter->IsInitialized());
  EXPECT_FALSE(adapter->IsApplicableFastCheck());
  EXPECT_TRUE(adapter->WasApplicable()) << "the value stored before the check";
  // The default is true, so only a false that was really written passes; a missing value would
  // fail.
  EXPECT_FALSE(persistence_->GetBool(Consts::PersistencyAgeGateIsSubject, true));
  EXPECT_FALSE(adapter->ShouldInteractOnBoot());
  EXPECT_FALSE(adapter->IsResolved()) << "the terms are not resolved yet";
  tos->Resolve();
  EXPECT_TRUE(adapter->IsResolved());
}

// Covers stored true, stored false and nothing stored; the last counts as not applicable.
TEST_F(UKAADCAdapterTest, WithoutAConfigurationTheStoredApplicabilityDecides) {
  for (const std::optional<bool> stored : {std::optional<bool>(true), std::optional<bool>(false), std::optional<bool>()}) {
    SCOPED_TRACE(stored ? (*stored ? "true" : "false") : "none");
    // The rounds share one store, so the previous value has to go or the "none" round would read
    // it.
    persistence_->Remove(Consts::PersistencyAgeGateIsSubject);
    if (stored) persistence_->SetBool(Consts::PersistencyAgeGateIsSubject, *stored, false);
    const auto adapter = Start();
    EXPECT_EQ(adapter->IsApplicableFastCheck(), stored.value_or(false));
    EXPECT_EQ(adapter->ShouldInteractOnBoot(), stored.value_or(false)) << "no band is stored";
  }
}

TEST_F(UKAADCAdapterTest, PicksAreReportedAndTheConfirmedAdultBandIsStoredAndPassesTheGate) {
  InTheUK(true);
  tos->Resolve();
  const auto adapter = Start();
  ASSERT_TRUE(adapter->ShouldInteractOnBoot());
  int dismissed = 0;
  adapter->EnqueueDialog(dialogs_.manager, [&] { ++dismissed; });
  // Two picks before continue: both are reported as events, but only the later one, 50+, is
  // confirmed and stored.
  Pick(0);
  Pick(3);
  Host().RunFrames(1);
  EXPECT_EQ(StoredAge(), "-") << "nothing is stored before continue";
  Continue();
  EXPECT_THAT(AgeEvents(), ElementsAre("age_verification_required/enter_age/13-17",
                                       "age_verification_required/enter_age/50+",
                                       "age_verification_required/continue/50+"));
  EXPECT_EQ(StoredAge(), "50+");
  EXPECT_EQ(StoredEntry(), kNow);
  // Read with a default of true, so this proves that confirming wrote false. The new band is
  // thereby marked as not yet reported, which makes ShouldSynchronize true below.
  EXPECT_FALSE(persistence_->GetBool(Consts::PersistencyAgeGateSynced, true));
  // Needs both halves: the terms were resolved before the start, and 50+ is not a hard gate band.
  EXPECT_TRUE(adapter->IsResolved());
  EXPECT_EQ(dismissed, 1);
  EXPECT_TRUE(adapter->ShouldSynchronize());
}

// Only one EnqueueDialog call is made; the adapter itself replaces the age selection with the hard
// gate once the teen band is confirmed.
TEST_F(UKAADCAdapterTest, ConfirmingATeenBandLeadsToTheHardGateWithADayToWait) {
  InTheUK(true);
  const auto adapter = Start();
  adapter->EnqueueDialog(dialogs_.manager, nullptr);
  Pick(0);
  Continue();
  ASSERT_NE(HardGate(), nullptr);
  // The band was confirmed at 1,000,000, so the wait of 86,400 seconds ends at 1,086,400.
  EXPECT_EQ(HardGate()->Options().CooldownWillExpireAt(), kNow + 86400);
  EXPECT_EQ(HardGate()->Options().UserId(), "player-1");
  EXPECT_FALSE(adapter->IsResolved());
  EXPECT_TRUE(adapter->ShouldInteractOnBoot());
}

TEST_F(UKAADCAdapterTest, AStoredTeenBandShowsTheHardGateWithTheWaitFromItsEntryTime) {
  InTheUK(true);
  StoreAge("13-17", 1'000'000 - 10);
  const auto adapter = Start();
  adapter->EnqueueDialog(dialogs_.manager, nullptr);
  ASSERT_NE(HardGate(), nullptr);
  // 999,990 + 86,400 = 1,086,390. The wait counts from the stored entry and not from now, so
  // reopening the gate does not extend it.
  EXPECT_EQ(HardGate()->Options().CooldownWillExpireAt(), 1'086'390);
}

TEST_F(UKAADCAdapterTest, UpdatingTheAgeToTheSameTeenBandKeepsTheEntryTimeAndTheGate) {
  InTheUK(true);
  tos->Resolve();
  // An entry time of 0 means unknown, which is why the gate shows no expiry.
  StoreAge("13-17", 0);
  const auto adapter = Start();
  adapter->EnqueueDialog(dialogs_.manager, nullptr);
  ASSERT_NE(HardGate(), nullptr);
  EXPECT_EQ(HardGate()->Options().CooldownWillExpireAt(), std::nullopt) << "no entry time: no wait";
  auto& gateView = dialogs_.ViewOn<HardAgeGateDialogView>(DialogViewSlot::HardAgeGateDialog);
  // The update button leads from the gate back to the age selection, which is shown one frame
  // later.
  ASSERT_TRUE(gateView.hardAgeUpdateAgeButton->Click());
  Host().RunFrames(1);
  ASSERT_TRUE(Selection().IsVisible());
  Pick(0);
  Continue();
  // Still 0 and not kNow: choosing the same band again must not write a new entry time, or each
  // update would start the wait afresh.
  EXPECT_EQ(StoredEntry(), 0);
  ASSERT_NE(HardGate(), nullptr);
  EXPECT_FALSE(adapter->IsResolved());
  // The event from the gate ends in "-" because no band belongs to it, while the selection events
  // carry the picked one.
  EXPECT_THAT(AgeEvents(), ElementsAre("hard_age_gate/update_age/-", "age_verification_required/enter_age/13-17",
                                       "age_verification_required/continue/13-17"));
}

TEST_F(UKAADCAdapterTest, TheDeleteAccountLinkOnTheHardGateOpensTheDeletionAndComesBackAfterIt) {
  InTheUK(true);
  StoreAge("13-17", kNow);
  const auto adapter = Start();
  adapter->EnqueueDialog(dialogs_.manager, nullptr);
  ASSERT_NE(HardGate(), nullptr);
  // The link is raised through a static call with only its id, so the gate's adapter must already
  // be listening while its dialog is up.
  DialogLinkHandler::ProcessLinkId(DialogLinkHandler::AgeGateDeleteAccountLinkId, nullptr);
  EXPECT_THAT(AgeEvents(), ElementsAre("hard_age_gate/click_delete_this_account/-"));
  ASSERT_EQ(privacy->deleteDialogs.size(), 1u);
  // The recording adapter shows no dialog of its own, so nothing is current once the gate has
  // stepped aside.
  EXPECT_EQ(dialogs_.manager->Current(), nullptr) << "the gate makes way for the deletion";

  // Running the dismiss action must bring the gate back; otherwise backing out of the deletion
  // would be a way past it.
  privacy->deleteDialogs[0].first();  // the player backs out
  EXPECT_NE(HardGate(), nullptr);
}

TEST_F(UKAADCAdapterTest, TheAgeReportCarriesTheLocalEntryTimeAndIsSentOnceForTwoCallers) {
  StoreAge("50+", kNow);
  const auto adapter = Start();
  std::vector<std::string> heard;
  adapter->SyncIfNecessary([&](bool ok) { heard.push_back(std::string("first ") + (ok ? "true" : "false")); });
  // Arrives while the first report is unanswered, so it joins that request instead of posting
  // again.
  adapter->SyncIfNecessary([&](bool ok) { heard.push_back(std::string("second ") + (ok ? "true" : "false")); });
  // Entry 13:46:40 UTC plus the one-hour offset gives 14:46:40 with "+01:00"; the last "-" says
  // that no country was passed.
  EXPECT_THAT(reports, ElementsAre("1970-01-12T14:46:40.000+01:00 50+ -"));
  report.Succeed();
  // The first caller hears within the answer itself, the second only after the next frame.
  EXPECT_THAT(heard, ElementsAre("first true"));
  Host().RunFrames(1);
  EXPECT_THAT(heard, ElementsAre("first true", "second true"));
  EXPECT_TRUE(persistence_->GetBool(Consts::PersistencyAgeGateSynced, false));
  EXPECT_FALSE(adapter->ShouldSynchronize());
}

TEST_F(UKAADCAdapterTest, AFailedReportStaysDueButTheSynchronisationGoesOn) {
  StoreAge("18-34", 0);
  const auto adapter = Start();
  std::vector<bool> heard;
  adapter->Synchronize([&](bool ok) { heard.push_back(ok); });
  // The time is an empty text here, which leaves the recorded line starting with the separating
  // space.
  EXPECT_THAT(reports, ElementsAre(" 18-34 -")) << "no entry time: no time text";
  report.Fail();
  // A failed post is still passed on as true, so it does not block whatever waits for the
  // synchronisation. Only the synced flag keeps the failure, and the report stays due.
  EXPECT_THAT(heard, ElementsAre(true));
  EXPECT_TRUE(adapter->ShouldSynchronize());

  persistence_->Remove(Consts::PersistencyAgeGateAge);
  adapter->SyncIfNecessary([&](bool ok) { heard.push_back(ok); });
  // With the band gone the caller is answered with false at once, and the count below stays at the
  // one earlier post.
  EXPECT_THAT(heard, ElementsAre(true, false)) << "without a band nothing is reported";
  EXPECT_EQ(reports.size(), 1u);
}

TEST(UKAADCAdapterRulesTest, HardGateBandsCountryCodesAndTheWaitingTime) {
  EXPECT_TRUE(UKAADCAdapter::IsAgeOptionSubjectToHardAgeGate("13-17"));
  // The band is compared exactly: even "13-17 " with a trailing space is not a hard gate band.
  for (const char* band : {"", "18-34", "50+", "13-17 "}) EXPECT_FALSE(UKAADCAdapter::IsAgeOptionSubjectToHardAgeGate(band));
  // Both "uk" and "gb" count, in any mix of case, but only as the whole code: "ukr" below does not
  // match.
  for (const char* code : {"uk", "GB", "Uk"}) EXPECT_TRUE(UKAADCAdapter::IsCountryCodeSubjectToAgeGate(code)) << code;
  for (const char* code : {"", "us", "ukr"}) EXPECT_FALSE(UKAADCAdapter::IsCountryCodeSubjectToAgeGate(code)) << code;
  EXPECT_EQ(UKAADCAdapter::GetCooldownExpirationTime(1'000'000), 1'086'400);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance::Testing
