// The explanation popups stop the game time while shown, restore it when gone, report which
// explanation was shown, and keep their animation running by hand meanwhile.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/Engine.h"
#include "Game/Core/Tutorial/ExplanationPopup.h"
#include "Game/Core/tests/LevelTestSupport.h"

namespace Plovix::Game {
namespace {

using ::testing::_;
using ::testing::ElementsAre;

class ExplanationPopupTest : public Testing::LevelServicesTest {
 protected:
  ExplanationPopupTest() {
    // Turns each entry of an event's data into a line such as "tutorial type=booster". ON_CALL
    // only sets what the mock does and does not require a call, so the tests judge by the
    // collected lines.
    ON_CALL(*analytics_, TrackEvent(_, _))
        .WillByDefault([this](std::string_view name, const std::optional<Testing::Analytics::AnalyticsStringMap>& data) {
          for (const auto& [key, value] : Testing::EntriesOf(data)) {
            events.push_back(std::string(name) + " " + key + "=" + value.value_or(""));
          }
        });
  }

  std::vector<std::string> events;
};

// Walks through the four menu callbacks in the order of a presentation. Time stops only once the
// popup has fully appeared and runs again only after it has fully gone.
TEST_F(ExplanationPopupTest, TheBoosterExplanationStopsTheGameTimeFromAppearedToDisappeared) {
  const stavo::Ref<ExplanationPopup> popup =
      NewObject("BoosterTutorialPopup").AddComponent<ExplanationPopup>(ExplanationPopup::Settings{"booster", {}});
  popup->OnMenuWillAppear();
  EXPECT_EQ(stavo::Time::timeScale(), 1) << "the presentation itself runs in game time";
  // The event is sent as the popup starts to appear, before time stops.
  EXPECT_THAT(events, ElementsAre("tutorial type=booster"));
  popup->OnMenuDidAppear();
  EXPECT_EQ(stavo::Time::timeScale(), 0);
  popup->OnMenuWillDisappear();
  EXPECT_EQ(stavo::Time::timeScale(), 0);
  popup->OnMenuDidDisappear();
  EXPECT_EQ(stavo::Time::timeScale(), 1);
}

TEST_F(ExplanationPopupTest, TheSevenExplanationAnimatesWhileTheGameTimeStandsStill) {
  stavo::SceneObject& object = NewObject("MTutorialPopup");
  // The same animator is on the popup's object and in its settings, so the popup can drive it
  // while scaled time is 0.
  const stavo::Ref<stavo::Animator> animator = object.AddComponent<stavo::Animator>(
      stavo::AnimatorController::Load(GetEngine().GetResources(), "Animations/MTutorialPopup"));
  const stavo::Ref<ExplanationPopup> popup = object.AddComponent<ExplanationPopup>(ExplanationPopup::Settings{"m", animator});
  // Long frames of 0.1 s make the expected times easy to follow.
  Host().SetFrameDelta(0.1);
  popup->OnMenuWillAppear();
  popup->OnMenuDidAppear();
  EXPECT_THAT(events, ElementsAre("tutorial type=m"));
  Host().RunFrames(5);
  EXPECT_EQ(stavo::Time::timeScale(), 0);
  // Five frames of 0.1 s give 0.5 s, with a tolerance of about one frame. Advancing twice per
  // frame would give 1.0 and fail.
  EXPECT_NEAR(animator->StateTime(), 0.5f, 0.11f) << "advanced by the unscaled time, once per frame";

  popup->OnMenuWillDisappear();
  // Once the popup starts to leave, it no longer advances the animator, and game time still stands
  // at 0, so the picture holds still.
  const float stopped = animator->StateTime();
  Host().RunFrames(3);
  EXPECT_FLOAT_EQ(animator->StateTime(), stopped);
  popup->OnMenuDidDisappear();
  EXPECT_EQ(stavo::Time::timeScale(), 1);
  // Left in the manual mode, the animator would stay frozen after the popup had gone.
  EXPECT_EQ(animator->UpdateMode(), stavo::AnimatorUpdateMode::Scaled) << "the animator runs on its own again";
}

}  // namespace
}  // namespace Plovix::Game
