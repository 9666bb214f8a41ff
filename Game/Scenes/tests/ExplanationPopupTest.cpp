// The two explanation popups, opened by the game controller on its screen stack: the game time runs
// while a popup slides in, stands still from its appearance until it is closed, and runs again after;
// the SEVEN popup's animation plays on meanwhile.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Core/Time.h"
#include "Game/Core/MessageBus/MessageBus.h"
#include "Game/Scenes/tests/GameTestScene.h"

namespace Plovix::Game::GameTesting {
namespace {

using ::testing::Contains;
using Shell::MenuSystem::MenuType;

class ExplanationPopupTest : public GameTestScene {
 protected:
  ExplanationPopupTest() {
    PlayedBefore();
    Db()->SetBool(Game::BOOSTER_TUTORIAL_FIRST_DISPLAY_KEY, true, true);
    LoadGame(Configuration::Mode::Normal);
  }

  // Runs the presentation that the controller started; true when the game time ran all along.
  bool GameTimeRunsUntilAppeared() {
    bool running = true;
    while (screens->isPresenting()) {
      const float before = stavo::Time::time();
      Host().Step();
      if (screens->isPresenting() && stavo::Time::time() <= before) running = false;
    }
    return running;
  }

  // The game time over a second of frames.
  float GameTimeOverASecond() {
    const float before = stavo::Time::time();
    Host().RunFrames(60);
    return stavo::Time::time() - before;
  }
};

TEST_F(ExplanationPopupTest, TheBoosterExplanationStopsTheGameTimeUntilItIsClosed) {
  game->OnReplacePieceBooster();
  ASSERT_EQ(ActiveScreen(), MenuType::BoosterTutorialPopup);
  EXPECT_TRUE(GameTimeRunsUntilAppeared());

  EXPECT_THAT(EventNames(), Contains("tutorial:booster"));
  EXPECT_EQ(stavo::Time::timeScale(), 0);
  EXPECT_EQ(GameTimeOverASecond(), 0);
  EXPECT_FALSE(input->isEnabled()) << "no board input under the popup";

  boosterPopup->OnClose();
  EXPECT_EQ(ActiveScreen(), MenuType::InGame);
  EXPECT_EQ(stavo::Time::timeScale(), 1);
  EXPECT_TRUE(input->isEnabled());
  EXPECT_NEAR(GameTimeOverASecond(), 1, 0.01);
}

TEST_F(ExplanationPopupTest, TheSevenExplanationAnimatesWhileTheGameTimeStandsStill) {
  Shell::PlovixServiceProvider::GetService<MessageBus>()->Publish(MessageBus::Event(MessageBus::Topic::M_TUTORIAL_CLICK, {}));
  ASSERT_EQ(ActiveScreen(), MenuType::MTutorialPopup);
  const float start = sevenPopup->mAnimator->StateTime();
  EXPECT_TRUE(GameTimeRunsUntilAppeared());
  EXPECT_THAT(EventNames(), Contains("tutorial:m"));
  EXPECT_LT(sevenPopup->mAnimator->StateTime() - start, 0.4f) << "moved once per frame, not twice";

  const float appeared = sevenPopup->mAnimator->StateTime();
  EXPECT_EQ(GameTimeOverASecond(), 0);
  EXPECT_NEAR(sevenPopup->mAnimator->StateTime() - appeared, 1, 0.02) << "by the unscaled frame time";

  Host().Input().QueueKeyPress(stavo::KeyCode::Escape);
  Host().RunFrames(2);
  EXPECT_EQ(ActiveScreen(), MenuType::InGame) << "the back key closes it";
  EXPECT_EQ(stavo::Time::timeScale(), 1);
  EXPECT_EQ(sevenPopup->mAnimator->UpdateMode(), stavo::AnimatorUpdateMode::Scaled) << "the animator runs on its own again";
  EXPECT_NEAR(GameTimeOverASecond(), 1, 0.01);
}

}  // namespace
}  // namespace Plovix::Game::GameTesting
