// The busy indicator: hidden once created, shown and hidden through its process-wide switch.

#include "Game/Shell/Menus/LoadingCircle.h"

#include <gtest/gtest.h>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/EngineTest.h"

namespace Plovix::Shell::MenuSystem {
namespace {

class LoadingCircleTest : public stavo::testing::EngineTest {
 protected:
  // The switch outlives the test's scene, so an indicator left showing by a failed test would
  // carry over into the next one.
  ~LoadingCircleTest() override { LoadingCircle::Hide(); }
};

TEST_F(LoadingCircleTest, TheIndicatorHidesWhenCreatedAndFollowsShowAndHide) {
  stavo::SceneObject& circle = NewObject("LoadingCircle");
  circle.AddComponent<LoadingCircle>();
  // No frame has run yet: adding the component is enough to hide its object.
  EXPECT_FALSE(circle.ActiveSelf());
  EXPECT_FALSE(LoadingCircle::isVisible());

  // Show has to reach an object that is inactive at this point.
  LoadingCircle::Show();
  EXPECT_TRUE(circle.ActiveSelf());
  EXPECT_TRUE(LoadingCircle::isVisible());
  LoadingCircle::Hide();
  EXPECT_FALSE(circle.ActiveSelf());
  EXPECT_FALSE(LoadingCircle::isVisible());
}

}  // namespace
}  // namespace Plovix::Shell::MenuSystem
