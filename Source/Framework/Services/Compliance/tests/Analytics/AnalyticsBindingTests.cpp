/*
 * Checks what the analytics binding sends for funnel steps and for dialogs. A mocked analytics
 * service turns each TrackEvent call into an entry of one shared list, and the tests compare that
 * list with the expected names and parameters. Parameters are kept as a sequence of pairs, so a
 * changed order fails just as a changed value does. The dialogs used here answer with nothing but
 * a funnel name and tracking options, so the binding's choice of event can be traced to those two
 * values.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Services/Analytics/Testing/MockAnalyticsService.h"
#include "Source/Framework/Services/Compliance/Analytics/AnalyticsBinding.h"
#include "Source/Framework/Services/Compliance/Dialogs/IDialogBase.h"

namespace TovelGames::Framework::Services::Compliance {
namespace {

using Analytics::Testing::EntriesOf;
using Entries = std::vector<std::pair<std::string, std::optional<std::string>>>;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// One recorded call, with its parameters in the order EntriesOf yields them. The optional value
// keeps a null parameter distinct from one that holds text, and the defaulted equality compares
// name and parameters, so whole lists can be matched at once.
struct SentEvent {
  std::string name;
  Entries parameters;
  bool operator==(const SentEvent&) const = default;
};

// A dialog that only names its funnel screen and tracking choice.
class TrackedDialog final : public IDialogBase {
 public:
  TrackedDialog(std::string eventName, AnalyticsOptions options)
      : eventName_(std::move(eventName)), options_(options) {}

  std::string TrackEventName() const override { return eventName_; }
  AnalyticsOptions TrackingOptions() const override { return options_; }
  void SetRootViewController(IDialogRootViewController*) override {}
  void Initialize() override {}
  void RegisterLocalization(ILocalization&) override {}
  void UnregisterLocalization(ILocalization&) override {}
  void PreOpen() override {}
  void Open() override {}
  void PostOpen() override {}
  void PreClose() override {}
  void Close() override {}
  void PostClose() override {}
  void Reset() override {}

 private:
  std::string eventName_;
  AnalyticsOptions options_;
};

class AnalyticsBindingTest : public ::testing::Test {
 protected:
  AnalyticsBindingTest() {
    // ON_CALL sets the behaviour without requiring a call, so a test that expects no events can
    // pass with an empty list. The name is copied into a string because a string_view does not own
    // its text and the entry is read after the call has ended.
    ON_CALL(*service, TrackEvent)
        .WillByDefault([this](std::string_view name, const std::optional<Analytics::AnalyticsStringMap>& data) {
          sent.push_back({std::string(name), EntriesOf(data)});
        });
  }

  std::shared_ptr<::testing::NiceMock<Analytics::Testing::MockAnalyticsService>> service =
      std::make_shared<::testing::NiceMock<Analytics::Testing::MockAnalyticsService>>();
  // Built from service, which therefore has to stay declared above it: members are initialised in
  // declaration order.
  AnalyticsBinding binding{service};
  std::vector<SentEvent> sent;
};

TEST_F(AnalyticsBindingTest, FunnelEventsCarryTheirParametersInOrderAndLeaveOutTheEmptyOptionalOnes) {
  // The third argument arrives as legal_version: 1700000000 in the second call becomes the fourth
  // pair, behind sdk_version, while the first call yields three pairs.
  binding.Track("tos_notice", "accept", "");
  binding.Track("tos_notice", "accept", "1700000000");
  binding.TrackConsent("consent_notice", "visible", "", "");
  binding.TrackConsent("consent_notice", "accept", "accepted_all", "settings");
  // The age gate funnel has its own shape: the step is sent as type and there is no sdk_version. A
  // call with two arguments sends no age_input, a call with three does.
  binding.TrackAgeGate("hard_age_gate", "visible");
  binding.TrackAgeGate("age_verification_required", "enter_age", "");

  // ElementsAre wants exactly these events in call order, so an extra, missing or swapped event
  // fails too.
  EXPECT_THAT(
      sent,
      ElementsAre(
          SentEvent{"gdpr_funnel", {{"type", "tos_notice"}, {"step", "accept"}, {"sdk_version", "5.3.0"}}},
          SentEvent{
              "gdpr_funnel",
              {{"type", "tos_notice"}, {"step", "accept"}, {"sdk_version", "5.3.0"}, {"legal_version", "1700000000"}}},
          SentEvent{"consent_funnel", {{"screen", "consent_notice"}, {"step", "visible"}, {"sdk_version", "5.3.0"}}},
          SentEvent{"consent_funnel",
                    {{"screen", "consent_notice"},
                     {"step", "accept"},
                     {"sdk_version", "5.3.0"},
                     {"status", "accepted_all"},
                     {"access_type", "settings"}}},
          SentEvent{"uk_aadc_funnel", {{"screen", "hard_age_gate"}, {"type", "visible"}}},
          SentEvent{"uk_aadc_funnel",
                    {{"screen", "age_verification_required"}, {"type", "enter_age"}, {"age_input", ""}}}));
}

// Default reports both steps, as visible and close, and OnDismiss reports the close alone.
// AgeGateTracking moves the event from gdpr_funnel to uk_aadc_funnel, and since that case has
// OnOpen without OnDismiss, its dismissal sends nothing.
TEST_F(AnalyticsBindingTest, DialogsAreReportedByTheirTrackingChoice) {
  struct Case {
    const char* name;
    TrackedDialog dialog;
    // The complete list expected for the step; an empty one means that nothing may be sent.
    std::vector<SentEvent> opened;
    std::vector<SentEvent> dismissed;
  };
  const Case cases[] = {
      {"default",
       {"tos_notice", AnalyticsOptions::Default},
       {{"gdpr_funnel", {{"type", "tos_notice"}, {"step", "visible"}, {"sdk_version", "5.3.0"}}}},
       {{"gdpr_funnel", {{"type", "tos_notice"}, {"step", "close"}, {"sdk_version", "5.3.0"}}}}},
      {"dismissal only",
       {"privacy_settings", AnalyticsOptions::OnDismiss},
       {},
       {{"gdpr_funnel", {{"type", "privacy_settings"}, {"step", "close"}, {"sdk_version", "5.3.0"}}}}},
      {"age gate",
       {"hard_age_gate", AnalyticsOptions::OnOpen | AnalyticsOptions::AgeGateTracking},
       {{"uk_aadc_funnel", {{"screen", "hard_age_gate"}, {"type", "visible"}}}},
       {}},
      {"not tracked", {"tos_notice", AnalyticsOptions::NoTracking}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The list belongs to the fixture and is shared by all cases and both steps, so leftovers
    // would be counted against the next comparison.
    sent.clear();
    binding.TrackDialogOpened(c.dialog);
    EXPECT_EQ(sent, c.opened);
    sent.clear();
    binding.TrackDialogDismissed(c.dialog);
    EXPECT_EQ(sent, c.dismissed);
  }
}

TEST_F(AnalyticsBindingTest, ADialogWithoutAnEventNameIsOnlyLogged) {
  Core::Testing::LogCapture logs;
  // Default would report both steps, as the table above shows, so the lack of a name is what holds
  // the events back.
  const TrackedDialog dialog("", AnalyticsOptions::Default);
  binding.TrackDialogOpened(dialog);
  binding.TrackDialogDismissed(dialog);
  EXPECT_THAT(sent, IsEmpty());
  // One warning per call, told apart by DialogOpen and DialogDismiss. Matching by substring leaves
  // open what follows the colon.
  EXPECT_THAT(logs.Of(stavo::LogType::Warning),
              ElementsAre(HasSubstr("There is no Analytics event has been defined for Dialog (DialogOpen): "),
                          HasSubstr("There is no Analytics event has been defined for Dialog (DialogDismiss): ")));
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance
