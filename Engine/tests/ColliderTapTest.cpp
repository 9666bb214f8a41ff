// Taps on a collider: only a touch that begins on the collider, as the topmost hit, reports a tap.

#include <gtest/gtest.h>

#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Physics2D/ColliderTap.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/TouchScript.h"

namespace stavo::testing {
namespace {

// The camera looks from z -10 at a target left at its default position, and each tap the target
// reports raises taps_.
class ColliderTapTest : public EngineTest {
 protected:
  ColliderTapTest() {
    SceneObject& cameraObject = NewObject("Main Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    cameraObject.AddComponent<Camera>();
    SceneObject& target = NewObject("target");
    target.AddComponent<BoxCollider2D>();
    tap_ = target.AddComponent<ColliderTap>();
    tap_->OnTapped.Subscribe([this] { ++taps_; });
  }

  Ref<ColliderTap> tap_;
  int taps_ = 0;
};

// The second gesture begins at (3, 3), off the collider, and then slides onto it. It must not
// count, and neither may holding or releasing the first touch, so the total stays 1.
TEST_F(ColliderTapTest, ATouchBeginningOnTheColliderTapsOnceAndAMissDoesNot) {
  TouchScript script;
  script.Down(0, TouchPoint::World(0.2f, 0.1f)).Hold(3).Frame().Up(0);
  script.Frame().Down(0, TouchPoint::World(3, 3)).Frame().Move(0, TouchPoint::World(0, 0)).Frame().Up(0);
  script.Play(Host());
  EXPECT_EQ(taps_, 1);
}

TEST_F(ColliderTapTest, ACoveringColliderOrAnInactiveTargetTakesTheTap) {
  // The cover's collider also lies under the touch, and its sorting layer is expected to make it
  // the topmost hit.
  SceneObject& cover = NewObject("cover");
  cover.AddComponent<SpriteRenderer>()->SetSortingLayerName("Piece");
  cover.AddComponent<BoxCollider2D>();
  TouchScript script;
  script.Down(0, TouchPoint::World(0, 0)).Frame().Up(0);
  script.Play(Host());
  EXPECT_EQ(taps_, 0);

  // Removed at once, so that in the next replay only the target's inactive state can hold back the
  // tap.
  GetEngine().DestroyImmediate(cover);
  tap_->GetSceneObject().SetActive(false);
  script.Rewind();
  script.Play(Host());
  EXPECT_EQ(taps_, 0);
  // The same touches now give one tap, which shows that the earlier zeros came from the cover and
  // the inactive state, not from a touch that misses.
  tap_->GetSceneObject().SetActive(true);
  script.Rewind();
  script.Play(Host());
  EXPECT_EQ(taps_, 1);
}

}  // namespace
}  // namespace stavo::testing
