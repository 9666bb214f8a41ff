/*
 * Tests SunsetStateHolder apart from the process-wide one. The fixture's constructor registers a
 * holder with an empty locator, so each test prepares flag, date and clock first and then calls
 * LoadTier1, which triggers the computation. The logged lines show which branch was taken, and a
 * restart without saving shows what was really persisted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Base/DateTime.h"
#include "Base/Object.h"
#include "Base/TypeName.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Compliance/Sunset/SunsetStateHolder.h"
#include "Source/Framework/Services/Compliance/Sunset/tests/SunsetTestSupport.h"

namespace TovelGames::Framework::Services::Compliance {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::kPhase2Start;
using Testing::SunsetEnvironment;

constexpr std::string_view kFlag = ComplianceServiceConsts::PersistencySunsetPhase2;
// Added to kPhase2Start, this gives the last clock value that still counts as phase 1.
constexpr sys::TimeSpan kOneTickEarlier(-1);

// Members are built before the constructor body runs, so holder and locator exist when the request
// is made. The environment is declared first and therefore outlives both.
class SunsetStateHolderTest : public ::testing::Test {
 protected:
  SunsetStateHolderTest() { holder_->RequestPersistencyService(locator_); }

  // A run in which the flag was stored true earlier, persisted.
  void StoreFlagInAnEarlierRun() {
    // A separate locator keeps the fixture's holder out of this: it sees no service yet, so it
    // computes and logs nothing.
    Core::ServiceLocator earlier;
    // The flag has to be persisted here, because Restart ends the engine without saving.
    SunsetEnvironment::LoadTier1(earlier)->SetBool(kFlag, true, true);
    environment_.Restart();
  }

  SunsetEnvironment environment_;
  Core::ServiceLocator locator_;
  std::shared_ptr<SunsetStateHolder> holder_ = std::make_shared<SunsetStateHolder>();
};

struct DateCase {
  const char* name;
  sys::Object configured;  // none: the key is not configured
  // Offset of the clock from kPhase2Start: 86400 seconds puts it at 2 March 2025, 00:00 UTC, and
  // -1 tick just before the start.
  sys::TimeSpan nowAfterStart;
  SunsetState expected;
  // Whether the next run is expected to find the phase-2 flag.
  bool stored;
  // The message naming the branch taken; it must be the first of exactly two lines, followed by
  // "Initialized."
  std::string lastStateLine;

  // Lets GoogleTest print a case by its name in failure messages.
  friend void PrintTo(const DateCase& c, std::ostream* os) { *os << c.name; }
};

class SunsetPhaseFromDateTest : public SunsetStateHolderTest, public ::testing::WithParamInterface<DateCase> {};

TEST_P(SunsetPhaseFromDateTest, ComputesThePhaseAtTheEndOfTier1AndStoresOnlyPhase2) {
  const DateCase& c = GetParam();
  // With no value not even the context is created, which is what the NoContext case relies on.
  if (!c.configured.IsNull()) SunsetEnvironment::ConfigurePhase2StartDate(c.configured);
  // Must come before LoadTier1, as the clock is read during the computation.
  environment_.SetUtcNow(kPhase2Start + c.nowAfterStart);

  SunsetEnvironment::LoadTier1(locator_);

  EXPECT_TRUE(holder_->IsInitialized());
  EXPECT_EQ(holder_->State(), c.expected);
  EXPECT_EQ(holder_->IsPhase1(), c.expected == SunsetState::Phase1);
  EXPECT_EQ(holder_->IsPhase2(), c.expected == SunsetState::Phase2);
  EXPECT_THAT(environment_.SunsetLines(), ElementsAre(c.lastStateLine, "Initialized."));
  // Whatever was stored was persisted in this run: a new run sees it.
  environment_.Restart();
  // No holder is attached to this locator, so the flag read below can only come from the run
  // before.
  Core::ServiceLocator nextRun;
  const auto persistency = SunsetEnvironment::LoadTier1(nextRun);
  // HasKey is checked too, because GetBool with a false default could not tell a stored false from
  // no entry.
  EXPECT_EQ(persistency->HasKey(kFlag), c.stored);
  EXPECT_EQ(persistency->GetBool(kFlag, false), c.stored);
}

// The boundary is inclusive: a clock equal to the start gives Phase2, one tick less gives Phase1.
// A missing or wrongly typed date settles at None and stores nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, SunsetPhaseFromDateTest,
    ::testing::Values(
        DateCase{"StartEqualToNowToTheTick", sys::Object(kPhase2Start), sys::TimeSpan(0), SunsetState::Phase2, true,
                 "Sunset Phase 2 has started."},
        DateCase{"StartInThePast", sys::Object(kPhase2Start), sys::TimeSpan::FromSeconds(86400), SunsetState::Phase2,
                 true, "Sunset Phase 2 has started."},
        DateCase{"StartOneTickAhead", sys::Object(kPhase2Start), sys::TimeSpan(-1), SunsetState::Phase1, false,
                 "Sunset Phase 1 in progress or just started."},
        DateCase{"NoContext", sys::Object(), sys::TimeSpan(0), SunsetState::None, false,
                 "No sunset date detected: Context 'ComplianceService' is not found."},
        DateCase{"NotADateTime", sys::Object(std::string("2025-03-01")), sys::TimeSpan(0), SunsetState::None, false,
                 "No sunset date detected: Data type is not matched with given template. Requested Type='" +
                     sys::TypeName<sys::DateTime>() + "', Actual='System.String'."}),
    [](const auto& info) { return std::string(info.param.name); });

// Here the context exists but is empty, so the message names the missing key instead of the
// missing context.
TEST_F(SunsetStateHolderTest, AKeyMissingFromTheContextMeansNoSunset) {
  Core::Context::GetInstance().CreateContext(ComplianceServiceConsts::Context::Name);
  SunsetEnvironment::LoadTier1(locator_);
  EXPECT_EQ(holder_->State(), SunsetState::None);
  EXPECT_THAT(environment_.SunsetLines(),
              Contains("No sunset date detected: Context 'ComplianceService' does NOT have any data "
                       "'SunsetNoticePhase2StartDate'."));
}

// No date is configured, so a date lookup would have logged "No sunset date detected"; the exact
// list of two lines proves there was none.
TEST_F(SunsetStateHolderTest, TheStoredFlagWinsWithoutLookingAtTheDate) {
  StoreFlagInAnEarlierRun();
  SunsetEnvironment::LoadTier1(locator_);
  EXPECT_EQ(holder_->State(), SunsetState::Phase2);
  EXPECT_THAT(environment_.SunsetLines(), ElementsAre("Sunset Phase 2 in progress.", "Initialized."));
}

TEST_F(SunsetStateHolderTest, TheStoredFlagWinsOverADateMovedIntoTheFuture) {
  StoreFlagInAnEarlierRun();
  // A year ahead of the clock: the date alone would give Phase1.
  SunsetEnvironment::ConfigurePhase2StartDate(sys::Object(kPhase2Start + sys::TimeSpan::FromSeconds(86400 * 365)));
  SunsetEnvironment::LoadTier1(locator_);
  EXPECT_EQ(holder_->State(), SunsetState::Phase2);
}

TEST_F(SunsetStateHolderTest, ReadsBeforeThePersistenceServiceStartsAreNone) {
  // The date is already due, so a computation made too early would show up as Phase2.
  SunsetEnvironment::ConfigurePhase2StartDate(sys::Object(kPhase2Start));
  int raised = 0;
  holder_->OnInitialized().Subscribe([&] { ++raised; });
  // A batch without the persistence service settles nothing.
  locator_.LoadServices(Core::ServiceBatch());

  EXPECT_FALSE(holder_->IsInitialized());
  EXPECT_EQ(holder_->State(), SunsetState::None);
  EXPECT_FALSE(holder_->IsPhase1());
  EXPECT_FALSE(holder_->IsPhase2());
  EXPECT_EQ(raised, 0);
  EXPECT_THAT(environment_.SunsetLines(), IsEmpty());
}

TEST_F(SunsetStateHolderTest, ThePhaseIsSettledOnceAndOnInitializedRaisedOnceWithIt) {
  SunsetEnvironment::ConfigurePhase2StartDate(sys::Object(kPhase2Start));
  environment_.SetUtcNow(kPhase2Start + kOneTickEarlier);
  std::vector<SunsetState> seen;
  holder_->OnInitialized().Subscribe([&] { seen.push_back(holder_->State()); });
  const auto persistency = SunsetEnvironment::LoadTier1(locator_);
  // Subscribed after the event was raised: it stays at 0 because neither subscribing nor the
  // second Initialize raises it again.
  int late = 0;
  holder_->OnInitialized().Subscribe([&] { ++late; });

  // The date passes while the app runs, and the computation is asked for again.
  environment_.SetUtcNow(kPhase2Start);
  // A fresh computation would now yield Phase2 and store the flag; the unchanged state and the
  // missing key show that nothing was recomputed.
  holder_->Initialize(*persistency);

  EXPECT_EQ(holder_->State(), SunsetState::Phase1);
  EXPECT_THAT(seen, ElementsAre(SunsetState::Phase1));
  EXPECT_EQ(late, 0);
  EXPECT_FALSE(persistency->HasKey(kFlag));
  EXPECT_THAT(environment_.SunsetLines(), ElementsAre("Sunset Phase 1 in progress or just started.", "Initialized."));
}

TEST_F(SunsetStateHolderTest, WhenInitializedBeforeTheComputationRunsTheCallbackOnceAtIt) {
  SunsetEnvironment::ConfigurePhase2StartDate(sys::Object(kPhase2Start));
  std::vector<SunsetState> seen;

  EXPECT_FALSE(holder_->WhenInitialized([&] { seen.push_back(holder_->State()); }));
  // A null callback is accepted and only asks whether the phase is settled.
  EXPECT_FALSE(holder_->WhenInitialized(nullptr));
  EXPECT_THAT(seen, IsEmpty());
  const auto persistency = SunsetEnvironment::LoadTier1(locator_);
  holder_->Initialize(*persistency);

  EXPECT_THAT(seen, ElementsAre(SunsetState::Phase2));
  // Neither the callback that has run nor the null one leaves a subscription behind.
  EXPECT_EQ(holder_->OnInitialized().Count(), 0u);
}

// No date is configured, so the phase settles at None. That still counts as initialized, and the
// callback runs.
TEST_F(SunsetStateHolderTest, WhenInitializedAfterTheComputationRunsTheCallbackAtOnce) {
  SunsetEnvironment::LoadTier1(locator_);
  int runs = 0;

  EXPECT_TRUE(holder_->WhenInitialized([&] { ++runs; }));
  EXPECT_TRUE(holder_->WhenInitialized(nullptr));

  EXPECT_EQ(runs, 1);
}

TEST_F(SunsetStateHolderTest, APersistenceServiceStartedAlreadyIsUsedAtOnce) {
  SunsetEnvironment::ConfigurePhase2StartDate(sys::Object(kPhase2Start));
  // Loaded before any holder asks, unlike the fixture's locator, so the request itself has to
  // trigger the computation.
  Core::ServiceLocator started;
  SunsetEnvironment::LoadTier1(started);
  const auto holder = std::make_shared<SunsetStateHolder>();

  holder->RequestPersistencyService(started);

  EXPECT_EQ(holder->State(), SunsetState::Phase2);
}

TEST_F(SunsetStateHolderTest, AHolderGoneBeforeTheHandOverIsLeftAlone) {
  SunsetEnvironment::ConfigurePhase2StartDate(sys::Object(kPhase2Start));
  // Drops the only owning pointer; the container's weak reference does not keep the holder alive.
  // A living holder would have computed Phase2 here and stored the flag.
  holder_.reset();

  const auto persistency = SunsetEnvironment::LoadTier1(locator_);

  EXPECT_FALSE(persistency->HasKey(kFlag));
  EXPECT_THAT(environment_.SunsetLines(), IsEmpty());
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance
