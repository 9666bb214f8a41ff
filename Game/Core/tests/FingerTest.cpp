// The tutorial finger's gestures in scaled game time: the tap with its "Tap!" text, the drag to the
// target and back, nothing while hidden or while the game time stands still.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/Time.h"
#include "Engine/Host/Engine.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "Game/Core/Tutorial/Finger.h"
#include "Game/Shell/Widgets/FloatingTextManager.h"

namespace Plovix::Game {
namespace {

class FingerTest : public stavo::testing::EngineTest {
 protected:
  FingerTest() {
    Host().SetFrameDelta(0.05);
    stavo::SceneObject& camera = NewObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.GetTransform().SetPosition({0, 0, -10});
    camera.AddComponent<stavo::Camera>();
    finger = Finger::Template()
                 .Instantiate(GetEngine().GetWorld(), {1, 2, 0}, stavo::Vector3::Zero())
                 ->GetComponent<Finger>();
    finger->rootCanvas = stavo::Ref<stavo::SceneObject>(NewObject("Canvas"));
  }

  // The floating texts on the canvas now.
  std::vector<stavo::Ref<stavo::TextLabel>> Texts() const {
    return finger->rootCanvas->GetComponentsInChildren<stavo::TextLabel>();
  }

  float Scale() const { return finger->GetTransform().LocalScale().x; }
  stavo::Vector3 Position() const { return finger->GetTransform().Position(); }

  stavo::Ref<Finger> finger;
};

TEST_F(FingerTest, TheTemplateHasTheAssetsSpritesAndShowsAndHidesThemAll) {
  const auto renderers = finger->GetSceneObject().GetComponentsInChildren<stavo::SpriteRenderer>();
  ASSERT_EQ(renderers.size(), 2u);
  EXPECT_TRUE(finger->isVisible());
  finger->Hide();
  for (const auto& renderer : renderers) EXPECT_FALSE(renderer->IsEnabled());
  EXPECT_FALSE(finger->isVisible());
  finger->Show();
  for (const auto& renderer : renderers) EXPECT_TRUE(renderer->IsEnabled());
}

TEST_F(FingerTest, ATapPulsesTwiceAndSaysTapAboveTheFinger) {
  finger->PlayTap();
  Host().RunFrames(2);
  EXPECT_FLOAT_EQ(Scale(), 1.2f);
  Host().RunFrames(9);  // past 0.4 s
  EXPECT_FLOAT_EQ(Scale(), 0.8f);
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 1u);
  const stavo::Ref<stavo::TextLabel> first = texts[0];
  EXPECT_EQ(first->text(), "Tap!");
  EXPECT_EQ(first->GetSceneObject().Name(), Shell::FloatingTextManager::ObjectName);
  EXPECT_FLOAT_EQ(first->fontSize(), 80);
  // Shown on the screen where the camera shows the point 3 units above the finger, and rising since.
  const stavo::Vector3 above = stavo::Camera::main()->WorldToScreenPoint({1, 5, 0});
  EXPECT_NEAR(stavo::WorldPositionOf(first->GetSceneObject()).x, above.x, 0.01);
  EXPECT_GE(stavo::WorldPositionOf(first->GetSceneObject()).y, above.y);
  Host().RunFrames(40);  // two seconds: more rounds, and the first text has gone after its second
  EXPECT_FALSE(first);
  EXPECT_FALSE(Texts().empty());
  EXPECT_TRUE(stavo::Approximately(Position(), {1, 2, 0}));
}

TEST_F(FingerTest, ADragMovesToTheTargetAndJumpsBack) {
  finger->PlayDrag({4, -1, 7});
  EXPECT_TRUE(stavo::Approximately(finger->to(), {4, -1, 0})) << "the target lies in the board's plane";
  Host().RunFrames(8);  // the pause of 0.5 s
  EXPECT_TRUE(stavo::Approximately(Position(), {1, 2, 0}));
  Host().RunFrames(14);  // the move of 0.5 s and some of the hold
  EXPECT_TRUE(stavo::Approximately(Position(), {4, -1, 0}, 1e-3f));
  Host().RunFrames(12);
  EXPECT_TRUE(stavo::Approximately(Position(), {1, 2, 0})) << "back at the start for the next round";
}

TEST_F(FingerTest, NothingMovesWhileHiddenOrWhileTheGameTimeStandsStill) {
  finger->PlayDrag({4, -1, 0});
  finger->Hide();
  Host().RunFrames(40);
  EXPECT_TRUE(stavo::Approximately(Position(), {1, 2, 0}));
  finger->Show();
  finger->PlayTap();
  stavo::Time::SetTimeScale(0);
  Host().RunFrames(40);
  EXPECT_THAT(Texts(), ::testing::IsEmpty());
  stavo::Time::SetTimeScale(1);
  Host().RunFrames(12);
  EXPECT_EQ(Texts().size(), 1u);
}

}  // namespace
}  // namespace Plovix::Game
