/*
 * Checks the behaviour compliance adapters share and the conversion of stored consent values. The
 * adapter tests push test adapters through initialisation and resolution by hand, then look at the
 * resulting state, the raised events and the callbacks. A journal records the adapters' own work
 * and a log capture their messages, so a test can also prove that something did not happen. The
 * conversion tests need none of this state and run without the fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Base/Exception.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Services/Compliance/Adapters/ComplianceAdapterOptionalAbstract.h"
#include "Source/Framework/Services/Compliance/Adapters/ConsentStatus.h"
#include "Source/Framework/Services/Compliance/tests/TestComplianceAdapters.h"

namespace TovelGames::Framework::Services::Compliance::Testing {
namespace {

using Adapter::ConsentDetail;
using Adapter::ConsentDetailExtension;
using Adapter::ConsentStatus;
using Adapter::ConsentStatusExtension;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ComplianceAdapterBaseTest : public ::testing::Test {
 protected:
  // Handed to both adapters, so their entries form one sequence in the order they happened.
  std::shared_ptr<AdapterJournal> journal_ = std::make_shared<AdapterJournal>();
  std::shared_ptr<TestAdapter> adapter_ = std::make_shared<TestAdapter>("Plain", journal_);
  std::shared_ptr<TestInteractiveAdapter> interactive_ =
      std::make_shared<TestInteractiveAdapter>("Interactive", journal_);
  // Listens to the loggers of the two concrete test types, which is where the messages checked
  // below appear.
  Core::Testing::LogCapture logs_{&Core::Logging::Logger::Factory::Create(typeid(TestAdapter)),
                                  &Core::Logging::Logger::Factory::Create(typeid(TestInteractiveAdapter))};
};

TEST_F(ComplianceAdapterBaseTest, OnlyTheFirstCompletionOfTheInitializationCounts) {
  int raised = 0;
  adapter_->OnInitialized().Subscribe([&](const IComplianceAdapter* sender) {
    EXPECT_EQ(sender, adapter_.get());
    ++raised;
  });
  std::vector<bool> callbacks;
  adapter_->DoCompleteInitialization(true, [&](bool value) { callbacks.push_back(value); });
  // The second completion brings its own callback, and that one is dropped: the list holds a
  // single true, and the event was raised once.
  adapter_->DoCompleteInitialization(true, [&](bool value) { callbacks.push_back(value); });

  EXPECT_TRUE(adapter_->IsInitialized());
  EXPECT_EQ(raised, 1);
  EXPECT_THAT(callbacks, ElementsAre(true));
}

// WhenInitialized returns whether the state was already reached. False means the action is kept
// for later, true means it has already run by the time the call returns.
TEST_F(ComplianceAdapterBaseTest, WaitingForTheInitializationRunsOnceThenAtOnce) {
  int runs = 0;
  EXPECT_FALSE(adapter_->WhenInitialized([&] { ++runs; }));
  EXPECT_EQ(runs, 0);
  adapter_->DoCompleteInitialization(true, nullptr);
  EXPECT_EQ(runs, 1);
  // Raised by hand a second time; a handler still subscribed would bring runs to 2.
  adapter_->OnInitialized().Raise(adapter_.get());
  EXPECT_EQ(runs, 1) << "the waiting handler removed itself";

  EXPECT_TRUE(adapter_->WhenInitialized([&] { ++runs; }));
  EXPECT_EQ(runs, 2);
}

TEST_F(ComplianceAdapterBaseTest, ResolvingHappensOnceAndOnlyDisabledAdaptersAreForced) {
  int resolved = 0;
  interactive_->OnResolved().Subscribe([&](const IComplianceAdapter*) { ++resolved; });
  // The adapter is not disabled, so both force calls have to leave its state alone.
  interactive_->ForceResolved();
  interactive_->ForceInitialized();
  EXPECT_FALSE(interactive_->IsResolved());
  EXPECT_FALSE(interactive_->IsInitialized());

  int waited = 0;
  EXPECT_FALSE(interactive_->WhenResolved([&] { ++waited; }));
  interactive_->DoResolve();
  // The repeated resolve has no effect: the event and the waiting action each count 1. The action
  // passed after that runs at once and brings waited to 2.
  interactive_->DoResolve();
  EXPECT_TRUE(interactive_->IsResolved());
  EXPECT_EQ(resolved, 1);
  EXPECT_EQ(waited, 1);
  EXPECT_TRUE(interactive_->WhenResolved([&] { ++waited; }));
  EXPECT_EQ(waited, 2);
  EXPECT_TRUE(Core::Testing::AnyLineContains(logs_.All(), "'TestInteractiveAdapter' Compliance Adapter is resolved."));
}

TEST_F(ComplianceAdapterBaseTest, ADisabledAdapterIsForcedThroughInitializationAndResolution) {
  // Has to come before the initialisation, because the switch is refused afterwards. The forced
  // path sets both states without calling the adapter's own Initialize, which would have left a
  // journal entry.
  interactive_->SetDisabled(true);
  EXPECT_TRUE(interactive_->IsDisabled());
  interactive_->ForceInitialized();
  interactive_->ForceResolved();
  EXPECT_TRUE(interactive_->IsInitialized());
  EXPECT_TRUE(interactive_->IsResolved());
  EXPECT_THAT(*journal_, ElementsAre()) << "nothing of its own ran";
}

TEST_F(ComplianceAdapterBaseTest, TheDisabledSwitchIsRefusedOnceInitialized) {
  adapter_->DoCompleteInitialization(true, nullptr);
  // The refusal is logged as an error and not thrown, so a caller can notice it only through
  // IsDisabled or the log.
  adapter_->SetDisabled(true);
  EXPECT_FALSE(adapter_->IsDisabled());
  EXPECT_TRUE(Core::Testing::AnyLineContains(logs_.Errors(), "Cannot change disable state after the initialization."));
}

TEST_F(ComplianceAdapterBaseTest, MissingCollaboratorsAreRefusedByName) {
  // Passes when the call throws ArgumentNullException with the parameter's name in its message. A
  // call that returns is recorded as a failure without ending the test, so the remaining setters
  // are still checked.
  const auto named = [](auto&& call, const std::string& name) {
    try {
      call();
      ADD_FAILURE() << name << " was accepted";
    } catch (const sys::ArgumentNullException& error) {
      EXPECT_THAT(error.what(), HasSubstr(name));
    }
  };
  named([&] { adapter_->SetRestInternal(nullptr); }, "rest");
  named([&] { adapter_->SetServiceProvider(nullptr); }, "serviceProvider");
  named([&] { adapter_->SetPlatformLayer(nullptr); }, "platformLayer");
  // The analytics binding is the optional collaborator here: null is accepted.
  EXPECT_NO_THROW(adapter_->SetAnalyticsBinding(nullptr));
}

TEST_F(ComplianceAdapterBaseTest, TheBaseSynchronizationNeverAnswers) {
  // Overrides Initialize alone, so both synchronisation methods are those of the base. The base
  // drops the completion without calling it, and a caller that waited for an answer would wait for
  // good; ShouldSynchronize returning false is the sign not to ask.
  class Bare final : public Adapter::ComplianceAdapterAbstract {
   public:
    void Initialize(Completion) override {}
  } bare;
  bool answered = false;
  bare.Synchronize([&](bool) { answered = true; });
  EXPECT_FALSE(bare.ShouldSynchronize());
  EXPECT_FALSE(answered);
}

TEST_F(ComplianceAdapterBaseTest, SisterAdaptersAreFoundByTheirInterface) {
  // Compares types exactly, so a request succeeds only under the very type named here. It gives
  // three outcomes: a fitting adapter, an adapter of the wrong type, and null.
  const GetComplianceAdapterDelegate lookup = [&](const std::type_info& type) -> std::shared_ptr<IComplianceAdapter> {
    if (type == typeid(IInteractiveComplianceAdapter)) return interactive_;
    if (type == typeid(TestInteractiveAdapter)) return adapter_;  // registered under a type it is not
    return nullptr;
  };
  EXPECT_EQ(adapter_->ResolveDependency<IInteractiveComplianceAdapter>(lookup, false), interactive_);
  // The second argument marks the sister as optional. With true, a missing one gives null and no
  // error.
  EXPECT_EQ(adapter_->ResolveDependency<Adapter::InteractiveComplianceAdapterAbstract>(lookup, true), nullptr);
  EXPECT_TRUE(logs_.Errors().empty()) << "an optional sister may be missing";

  // The lookup does return an adapter, but it is a plain TestAdapter. The result is null and a
  // logged error instead of a pointer to the wrong type, and no exception reaches the caller.
  EXPECT_EQ(adapter_->ResolveDependency<TestInteractiveAdapter>(lookup, false), nullptr);
  EXPECT_TRUE(Core::Testing::AnyLineContains(logs_.Errors(),
                       "'TestAdapter' Compliance Adapter has a dependency to 'TestInteractiveAdapter' but cannot "
                       "resolve it. Adapter won't be functioning properly. Error: 'TestAdapter' adapter is not "
                       "resolved by the delegate."));
}

TEST_F(ComplianceAdapterBaseTest, AnOptionalWrapperForwardsToItsInnerAdapter) {
  class Wrapper final : public Adapter::ComplianceAdapterOptionalAbstract<TestAdapter> {
   public:
    explicit Wrapper(std::shared_ptr<TestAdapter> inner) : ComplianceAdapterOptionalAbstract(std::move(inner)) {}
  };
  // Set on the inner adapter, so the wrapper's true can only have been passed on from there.
  adapter_->script.shouldSynchronize = true;
  Wrapper wrapper(adapter_);
  bool synchronized = false;
  wrapper.Initialize(nullptr);
  wrapper.Synchronize([&](bool success) { synchronized = success; });
  EXPECT_TRUE(wrapper.ShouldSynchronize());
  EXPECT_TRUE(synchronized);
  EXPECT_THAT(*journal_, ElementsAre("Plain.Initialize", "Plain.Synchronize"));
  // The wrapper has nothing to forward to without an inner adapter, so null is refused on
  // construction.
  EXPECT_THROW(Wrapper(nullptr), sys::ArgumentNullException);
}

// One row: the stored number, whether it is within range, the detail read back, and the status
// that follows from that detail.
struct DetailCase {
  std::int32_t stored;
  bool valid;
  ConsentDetail detail;
  ConsentStatus status;
};

TEST(ConsentValuesTest, StoredDetailsReadBackWithinTheirRange) {
  for (const auto& [stored, valid, detail, status] : {
           DetailCase{-1, false, ConsentDetail::None, ConsentStatus::NoResponse},
           DetailCase{0, true, ConsentDetail::None, ConsentStatus::NoResponse},
           DetailCase{1, true, ConsentDetail::AcceptedAll, ConsentStatus::Accept},
           DetailCase{2, true, ConsentDetail::DeniedAll, ConsentStatus::Deny},
           DetailCase{3, true, ConsentDetail::PartiallyAccepted, ConsentStatus::Deny},
           DetailCase{4, false, ConsentDetail::None, ConsentStatus::NoResponse},
       }) {
    // Starts as DeniedAll to show that a refused number still overwrites the output: -1 and 4
    // return false and leave None.
    ConsentDetail read = ConsentDetail::DeniedAll;
    EXPECT_EQ(ConsentDetailExtension::TryToConsentDetail(stored, read), valid) << stored;
    EXPECT_EQ(read, detail) << stored;
    // AcceptedAll is the one detail that counts as Accept. A partial acceptance, stored as 3,
    // becomes Deny.
    EXPECT_EQ(ConsentDetailExtension::ToConsentStatus(read), status) << stored;
  }
  // A number outside the enum also ends as Deny, so an unknown detail is not taken for consent.
  EXPECT_EQ(ConsentDetailExtension::ToConsentStatus(static_cast<ConsentDetail>(7)), ConsentStatus::Deny);
}

TEST(ConsentValuesTest, StoredStatusesReadBackWithinTheirRange) {
  ConsentStatus status = ConsentStatus::Accept;
  // 3 lies just past Deny (2), the last valid status. The earlier Accept is replaced by
  // NoResponse, so a caller that ignores the return value does not keep an old choice.
  EXPECT_FALSE(ConsentStatusExtension::TryToConsentStatus(3, status));
  EXPECT_EQ(status, ConsentStatus::NoResponse);
  EXPECT_TRUE(ConsentStatusExtension::TryToConsentStatus(2, status));
  EXPECT_EQ(status, ConsentStatus::Deny);
  EXPECT_EQ(ConsentStatusExtension::ToInt(ConsentStatus::Accept), 1);
}

TEST(ConsentValuesTest, AnalyticsNamesOfTheDetails) {
  // None has no analytics name, which is reported as an empty optional and not as an error.
  EXPECT_EQ(ConsentDetailExtension::ToAnalyticsEvent(ConsentDetail::None), std::nullopt);
  EXPECT_EQ(ConsentDetailExtension::ToAnalyticsEvent(ConsentDetail::AcceptedAll), "accepted_all");
  EXPECT_EQ(ConsentDetailExtension::ToAnalyticsEvent(ConsentDetail::DeniedAll), "denied_all");
  EXPECT_EQ(ConsentDetailExtension::ToAnalyticsEvent(ConsentDetail::PartiallyAccepted), "partially_accepted");
  try {
    // Unlike the status conversion, which maps an unknown detail to Deny, this one throws and puts
    // the number in the message.
    ConsentDetailExtension::ToAnalyticsEvent(static_cast<ConsentDetail>(9));
    FAIL() << "no failure";
  } catch (const sys::Exception& error) {
    EXPECT_STREQ(error.what(), "Unhandled ConsentDetail 9 that cannot convert to analytics event.");
  }
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance::Testing
