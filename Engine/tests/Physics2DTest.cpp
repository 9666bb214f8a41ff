// Box colliders under points and along the camera ray, and the documented hit order.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Host/Engine.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Testing/EngineTest.h"

namespace stavo::testing {
namespace {

class Physics2DTest : public EngineTest {
 protected:
  BoxCollider2D& Box(const std::string& name, Vector3 position, const char* layer = nullptr, int order = 0) {
    SceneObject& object = NewObject(name);
    object.GetTransform().SetPosition(position);
    if (layer != nullptr) {
      SpriteRenderer& renderer = *object.AddComponent<SpriteRenderer>();
      renderer.SetSortingLayerName(layer);
      renderer.SetSortingOrder(order);
    }
    return *object.AddComponent<BoxCollider2D>();
  }

  static std::vector<std::string> Names(const std::vector<Ref<BoxCollider2D>>& hits) {
    std::vector<std::string> names;
    for (const auto& hit : hits) names.push_back(hit->GetSceneObject().Name());
    return names;
  }
};

TEST_F(Physics2DTest, PointHitsRespectSizeEdgesRotationAndScale) {
  BoxCollider2D& box = Box("box", {0, 0, 0});
  box.SetSize({2, 1});
  EXPECT_TRUE(box.OverlapPoint({1, 0.5f}));
  EXPECT_FALSE(box.OverlapPoint({1.01f, 0}));
  box.GetTransform().SetEulerAngles({0, 0, 90});
  EXPECT_TRUE(box.OverlapPoint({0, 0.9f}));
  EXPECT_FALSE(box.OverlapPoint({0.9f, 0}));
  box.GetTransform().SetLocalScale({2, 2, 1});
  EXPECT_TRUE(box.OverlapPoint({0, 1.9f}));
}

TEST_F(Physics2DTest, HitOrderIsLayerThenOrderThenNewest) {
  Box("cell", {0, 0, 0}, "Block", 5);
  Box("old piece", {0, 0, 0}, "Piece", 1);
  Box("new piece", {0.2f, 0, 0}, "Piece", 1);
  Box("top piece", {0, 0.2f, 0}, "Piece", 3);
  Box("plain", {0, 0, 0});
  Box("far", {5, 5, 0}, "Piece", 9);
  EXPECT_THAT(Names(Physics2D::OverlapPointAll({0, 0})),
              ::testing::ElementsAre("top piece", "new piece", "old piece", "cell", "plain"));
}

TEST_F(Physics2DTest, SkipsDisabledCollidersAndInactiveObjects) {
  Box("disabled", {0, 0, 0}).SetEnabled(false);
  Box("inactive", {0, 0, 0}).GetSceneObject().SetActive(false);
  Box("live", {0, 0, 0});
  EXPECT_THAT(Names(Physics2D::OverlapPointAll({0, 0})), ::testing::ElementsAre("live"));
}

TEST_F(Physics2DTest, RayIntersectionGivesTopmostOrNull) {
  Box("cell", {0, 0, 0}, "Block");
  Box("piece", {0, 0, 0}, "Piece");
  const Ref<BoxCollider2D> hit = Physics2D::GetRayIntersection({{0, 0, -10}, {0, 0, 1}});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->GetSceneObject().Name(), "piece");
  EXPECT_FALSE(Physics2D::GetRayIntersection({{3, 3, -10}, {0, 0, 1}}));
}

}  // namespace
}  // namespace stavo::testing
