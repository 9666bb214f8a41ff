// The age selection and hard age gate dialogs in the real dialog queue and template: picks and
// confirmation, the countdown and its end, their texts and options.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Base/DateTime.h"
#include "Engine/Core/Console.h"
#include "Source/Framework/Services/Compliance/Dialogs/AgeSelectionDialog.h"
#include "Source/Framework/Services/Compliance/Dialogs/HardAgeGateDialog.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogViewLayout.h"
#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationKeys.h"
#include "Source/Framework/Services/Compliance/tests/TOSAgeGateTestSupport.h"

namespace TovelGames::Framework::Services::Compliance::Testing {
namespace {

using Keys = LocalizationKeys;

// The fixtures enqueue a dialog through the shared manager, record its results as short strings in
// answers, and click the view's buttons as a player would. Results are delivered later, so tests
// step the host before reading answers. Age selection records the result type and the band, where
// 1 is a pick and 0 the confirmation; the hard age gate records 0 for the update button and "1
// expired" for the end of the countdown. The options tests need no queue and check validity and
// its messages directly.
class AgeSelectionDialogTest : public DialogQueueTest {
 protected:
  AgeSelectionDialogTest() {
    manager->EnqueueAgeSelectionDialog(
        [this](const AgeSelectionDialogResult& result) {
          answers.push_back(std::to_string(static_cast<int>(result.GetResultType())) + " " + result.SelectedOption());
        },
        true);
  }
  AgeSelectionView& View() { return ViewOn<AgeSelectionView>(DialogViewSlot::AgeSelectionDialog); }
  // ASSERT_TRUE returns only from this helper, so after a failed click the test itself continues.
  void Pick(std::size_t index) {
    stavo::SceneObject& object = View().AgeCollectionButtons().at(index)->GetSceneObject();
    ASSERT_TRUE(object.GetComponent<stavo::Button>()->Click());
  }

  std::vector<std::string> answers;
};

TEST_F(AgeSelectionDialogTest, ItOffersTheFourBandsAndContinueOnlyOnceOneIsPicked) {
  AgeSelectionView& view = View();
  ASSERT_TRUE(view.IsVisible());
  std::vector<std::string> shown;
  for (const auto& button : view.AgeCollectionButtons()) {
    // Name and label are joined so that one comparison checks the index, the band and their order.
    shown.push_back(button->GetSceneObject().Name() + "=" + DialogViewLayout::ChildText(button->GetSceneObject())->text());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"AgeButton-0=13-17", "AgeButton-1=18-34", "AgeButton-2=35-49",
                                             "AgeButton-3=50+"}));
  EXPECT_FALSE(view.ageCollectionButtonContinue->interactable());
  EXPECT_EQ(view.ageCollectionTitle->text(), localization->GetDefault(Keys::AgeGate_AgeSelection_Title));
  EXPECT_EQ(view.ageCollectionPrivacyPolicy->text(), localization->GetDefault(Keys::AgeGate_AgeSelection_PrivacyPolicy));
  EXPECT_EQ(view.logo, platform->rootView->LogoAgeGate());
  EXPECT_EQ(funnel->events, (std::vector<std::string>{"opened age_verification_required"}));
}

TEST_F(AgeSelectionDialogTest, EachNewPickIsDeferredAndContinueConfirmsTheLastOne) {
  // All three picks come before a single Step: both distinct ones must still arrive, in order, so
  // deferring may not reduce them to the last.
  Pick(1);
  Pick(1);
  Pick(3);
  Step();
  EXPECT_EQ(answers, (std::vector<std::string>{"1 18-34", "1 50+"})) << "a repeated pick is no new answer";
  AgeSelectionView& view = View();
  EXPECT_TRUE(view.IsVisible());
  EXPECT_FALSE(view.AgeCollectionButtons()[1]->IsSelected());
  EXPECT_TRUE(view.AgeCollectionButtons()[3]->IsSelected());

  // Captures from before the click until after the Step, so it covers both the confirmation and
  // its deferred delivery.
  stavo::ConsoleCapture console;
  ASSERT_TRUE(view.ageCollectionButtonContinue->Click());
  EXPECT_FALSE(view.IsVisible());
  Step();
  EXPECT_EQ(answers.back(), "0 50+");
  // Two picks and one confirmation: continuing adds exactly one answer.
  EXPECT_EQ(answers.size(), 3u);
  for (const std::string& line : console.Texts()) EXPECT_EQ(line.find("50+"), std::string::npos) << "the age band is logged: " << line;
}

TEST_F(AgeSelectionDialogTest, ANewShowingStartsWithoutSelectionOverTheFirstButtons) {
  Pick(0);
  ASSERT_TRUE(View().ageCollectionButtonContinue->Click());
  Step();
  // Copies the references, so the comparison below proves that the same button objects are reused
  // and not rebuilt.
  const std::vector<stavo::Ref<AgeSelectButton>> first = View().AgeCollectionButtons();
  // This handler records the band alone, without the result type, hence the bare "13-17" expected
  // below.
  manager->EnqueueAgeSelectionDialog([this](const AgeSelectionDialogResult& r) { answers.push_back(r.SelectedOption()); },
                                     false);
  EXPECT_EQ(View().AgeCollectionButtons(), first);
  EXPECT_FALSE(View().ageCollectionButtonContinue->interactable());
  // Picks the band confirmed last time; if that selection had survived, this would count as a
  // repeated pick and bring no answer.
  Pick(0);
  Step();
  EXPECT_EQ(answers.back(), "13-17") << "the band picked last time can be picked again";
}

TEST(AgeSelectionDialogOptionsTest, ValidityNamesTheFirstFault) {
  struct Case {
    AgeSelectionDialogOptions options;
    const char* error;
  };
  // Options built with no arguments and options given an empty list fail with different messages.
  // A selected "" passes as no selection, while "99+" fails because the list lacks it.
  const std::vector<Case> cases = {
      {AgeSelectionDialogOptions(), "No Age Options provided."},
      {AgeSelectionDialogOptions({}, std::nullopt),
       "Selection Dialog Options is either null or an empty array or one of element is null or empty string."},
      {AgeSelectionDialogOptions({"13-17", ""}, std::nullopt),
       "Selection Dialog Options is either null or an empty array or one of element is null or empty string."},
      {AgeSelectionDialogOptions({"13-17"}, "99+"), "Selected Age Option value is not included in AgeOptions value."},
      {AgeSelectionDialogOptions({"13-17"}, ""), ""},
      {AgeSelectionDialogOptions({"13-17", "50+"}, "50+"), ""},
  };
  for (const Case& c : cases) {
    // The stale text proves that IsValid overwrites the error even for valid options, where it
    // must end up empty.
    std::string error = "stale";
    // An empty expected message stands for a valid case.
    EXPECT_EQ(c.options.IsValid(error), std::string(c.error).empty()) << c.error;
    EXPECT_EQ(error, c.error);
  }
}

class MissingButtonTemplateTest : public DialogQueueTest {};

TEST_F(MissingButtonTemplateTest, WithoutTheBandButtonTemplateTheButtonsAreNotBuilt) {
  stavo::TemplateResources::Remove(AgeGateAgeButtonTemplate::Name);
  // Building the view succeeds without the template; the failure comes only when the options are
  // set.
  AgeSelectionView& view = *AgeSelectionView::Build(*platform->rootView->ViewObject(DialogViewSlot::AgeSelectionDialog));
  EXPECT_THROW(view.SetAgeOptions({"13-17"}, std::nullopt), sys::InvalidOperationException);
  // The throw must leave no half-built button in the list.
  EXPECT_TRUE(view.AgeCollectionButtons().empty());
}

class HardAgeGateDialogTest : public DialogQueueTest {
 protected:
  // In Unix seconds, like the cooldown ends that the tests derive from it.
  static constexpr std::int64_t kNow = 1'700'000'000;

  HardAgeGateDialogTest() {
    // The clock counts ticks, so the seconds are scaled to ticks and shifted by the epoch. Fixing
    // it makes the remaining time exact.
    Host().SetWallClock(sys::DateTime(sys::DateTime::UnixEpochTicks + kNow * sys::TimeSpan::TicksPerSecond,
                                      sys::DateTimeKind::Utc));
  }

  // cooldownEnd is a point in time, not a duration; nullopt means there is no waiting time.
  void Open(std::optional<std::int64_t> cooldownEnd) {
    manager->EnqueueHardAgeGateDialog(
        "player-42", cooldownEnd,
        [this](const HardAgeGateDialogResult& result) {
          answers.push_back(std::to_string(static_cast<int>(result.GetResultType())) +
                            (result.IsExpired() ? " expired" : ""));
        },
        true);
  }
  HardAgeGateDialogView& View() { return ViewOn<HardAgeGateDialogView>(DialogViewSlot::HardAgeGateDialog); }
  // Usable only while the hard age gate is the current dialog: the cast result is dereferenced
  // unchecked, and Current is null once the dialog has closed.
  HardAgeGateDialog& Dialog() { return *dynamic_cast<HardAgeGateDialog*>(manager->Current()); }
  std::string Counter() { return DialogViewLayout::ChildText(*View().hardAgeCounter)->text(); }

  std::vector<std::string> answers;
};

TEST_F(HardAgeGateDialogTest, WithoutAWaitingTimeUpdateAgeIsOfferedAtOnce) {
  Open(std::nullopt);
  HardAgeGateDialogView& view = View();
  EXPECT_TRUE(view.hardAgeUpdateAgeButton->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(view.hardAgeCounter->ActiveSelf());
  // No waiting time is not an expired one: the button is offered in both cases, but the flag and
  // the funnel event differ.
  EXPECT_FALSE(Dialog().IsCooldownExpired());
  EXPECT_EQ(funnel->events, (std::vector<std::string>{"opened hard_age_gate"}));
  EXPECT_EQ(view.hardAgeUpdateAgeInfo->text(), localization->GetDefault(Keys::AgeGate_HardAgeGate_UpdateAgeInfo));
  EXPECT_NE(view.hardAgeDeleteAccountAndInfo->text().find("player-42"), std::string::npos);
  EXPECT_NE(view.hardAgeBody->text().find("Plovix"), std::string::npos);

  ASSERT_TRUE(view.hardAgeUpdateAgeButton->Click());
  Step();
  EXPECT_EQ(answers, (std::vector<std::string>{"0"}));
  // Updating the age closes the dialog, whereas expiry leaves it open.
  EXPECT_EQ(manager->Current(), nullptr);
}

TEST_F(HardAgeGateDialogTest, TheCountdownShowsHoursMinutesAndSecondsAndTicksOncePerFrame) {
  // 3723 = 1 * 3600 + 2 * 60 + 3 seconds.
  Open(kNow + 3723);
  EXPECT_EQ(Counter(), "01h 02m 03s");
  EXPECT_EQ(View().hardAgeUpdateAgeInfo->text(), localization->GetDefault(Keys::AgeGate_HardAgeGate_UpdateCounterInfo));
  EXPECT_FALSE(View().hardAgeUpdateAgeButton->GetSceneObject().ActiveSelf());
  Step();  // the view starts
  // The 2.5 seconds pay for one tick and leave 1.5; the next 0.5 makes 2.0, enough for another
  // tick, though 0.5 alone would not be.
  Host().Step(2.5);
  EXPECT_EQ(Counter(), "01h 02m 02s") << "a long frame takes one tick";
  Host().Step(0.5);
  EXPECT_EQ(Counter(), "01h 02m 01s") << "the rest of the long frame counts next";
}

TEST_F(HardAgeGateDialogTest, AnEndInThePastExpiresInTheFirstFrameOnceAndKeepsTheDialogOpen) {
  Open(kNow - 5);
  // Already true before a frame has run, which is why the opening is reported as age_gate_expired.
  EXPECT_TRUE(Dialog().IsCooldownExpired());
  EXPECT_EQ(funnel->events, (std::vector<std::string>{"opened age_gate_expired"}));
  Step(4);
  // A single entry after further stepping shows that expiry is not reported again.
  EXPECT_EQ(answers, (std::vector<std::string>{"1 expired"}));
  // The remaining time stops at zero and does not go to minus five seconds.
  EXPECT_EQ(Counter(), "00h 00m 00s");
  EXPECT_TRUE(View().hardAgeUpdateAgeButton->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(View().hardAgeCounter->ActiveSelf());
  EXPECT_TRUE(View().IsVisible());
}

TEST(HardAgeGateDialogOptionsTest, AnEmptyPlayerIdIsInvalid) {
  std::string error;
  EXPECT_FALSE(HardAgeGateDialogOptions("", 5).IsValid(error));
  EXPECT_EQ(error, "UserId is not set.");
  // Reuses the filled error string, so the valid call has to clear it.
  EXPECT_TRUE(HardAgeGateDialogOptions("p", std::nullopt).IsValid(error));
  EXPECT_EQ(error, "");
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance::Testing
