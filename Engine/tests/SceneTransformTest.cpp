// Transforms: re-parenting in both modes, Euler read-back, point and direction conversions.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Base/Exception.h"
#include "Engine/Core/Math.h"
#include "Engine/Testing/EngineTest.h"

namespace stavo::testing {
namespace {

// Compares within 1e-3 to absorb float rounding. Angles below are mostly compared exactly instead,
// because they are snapped when read.
MATCHER_P(Near, expected, "") { return Approximately(arg, expected, 1e-3f); }

class SceneTransformTest : public EngineTest {
 protected:
  Transform& NewTransform(const std::string& name) { return NewObject(name).GetTransform(); }
};

TEST_F(SceneTransformTest, ReparentingKeepsTheWorldPlacementOrTheLocalOneOnRequest) {
  Transform& parent = NewTransform("parent");
  parent.SetPosition({10, 0, 0});
  parent.SetLocalEulerAngles({0, 0, 90});
  parent.SetLocalScale({2, 2, 2});
  Transform& kept = NewTransform("kept");
  kept.SetPosition({0, 5, 0});
  kept.SetLocalEulerAngles({0, 0, 30});
  Transform& local = NewTransform("local");
  local.SetPosition({0, 5, 0});

  kept.SetParent(&parent);
  EXPECT_THAT(kept.Position(), Near(Vector3{0, 5, 0}));
  // The offset from the parent is (-10, 5). Turned back by 90 degrees it is (5, 10), and divided
  // by the scale of 2 it becomes (2.5, 5).
  EXPECT_THAT(kept.LocalPosition(), Near(Vector3{2.5f, 5, 0}));
  EXPECT_THAT(kept.LossyScale(), Near(Vector3{1, 1, 1}));
  EXPECT_EQ(kept.EulerAngles().z, 30);
  // 30 - 90 is -60, which is read back as 300.
  EXPECT_EQ(kept.LocalEulerAngles().z, 300);

  local.SetParent(&parent, false);
  EXPECT_THAT(local.LocalPosition(), Near(Vector3{0, 5, 0}));
  // With the local placement kept, (0, 5) is scaled to (0, 10), turned by 90 degrees to (-10, 0)
  // and moved by (10, 0) to the origin.
  EXPECT_THAT(local.Position(), Near(Vector3{0, 0, 0}));

  // Leaving the parent keeps the world placement too. The parent is left with one child, "local".
  kept.SetParent(nullptr);
  EXPECT_THAT(kept.Position(), Near(Vector3{0, 5, 0}));
  EXPECT_EQ(parent.ChildCount(), 1u);
}

TEST_F(SceneTransformTest, ParentingToItselfOrADescendantIsRefused) {
  Transform& root = NewTransform("root");
  Transform& child = NewTransform("child");
  child.SetParent(&root);
  EXPECT_THROW(root.SetParent(&child), sys::InvalidOperationException);
  EXPECT_THROW(root.SetParent(&root), sys::InvalidOperationException);
  // The refused calls change nothing, so the tree is still the one built above.
  EXPECT_EQ(child.Parent(), &root);
}

TEST_F(SceneTransformTest, ScreenPlaneAnglesReadBackAsSetAndNormalised) {
  Transform& parent = NewTransform("parent");
  Transform& child = NewTransform("child");
  child.SetParent(&parent);
  parent.SetLocalEulerAngles({0, 0, 200});
  child.SetLocalEulerAngles({0, 0, 170});
  // 200 + 170 is 370, which wraps to 10.
  EXPECT_EQ(child.EulerAngles().z, 10);

  child.SetLocalEulerAngles({0, 0, 69.99998f});
  // The sum is just below 270, so the cast alone would cut it to 269.
  EXPECT_EQ(static_cast<int>(child.EulerAngles().z), 270) << "snapped before truncation";

  child.Rotate({0, 0, -90});
  // The local angle goes from about 70 to -20, and with the parent's 200 the world angle is 180.
  EXPECT_EQ(child.EulerAngles().z, 180);
  child.SetEulerAngles({0, 0, 45});
  EXPECT_EQ(child.EulerAngles().z, 45);
  // A world angle of 45 under a parent at 200 needs -155 locally, which reads as 205.
  EXPECT_EQ(child.LocalEulerAngles().z, 205);
}

TEST_F(SceneTransformTest, AnglesThroughQuaternionsAreSnappedToWholeDegrees) {
  Transform& spinner = NewTransform("spinner");
  const Quaternion quarter = Quaternion::Euler({0, 0, 90});
  // Set as a quaternion, so the angle has to be computed back from rounded components. Without
  // snapping, the exact comparison and the cast could both miss 270.
  spinner.SetLocalRotation(quarter * quarter * quarter);
  EXPECT_EQ(spinner.LocalEulerAngles().z, 270);
  EXPECT_EQ(static_cast<int>(spinner.EulerAngles().z), 270);
}

struct EulerCase {
  Vector3 degrees;
};

class SceneEulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

TEST_P(SceneEulerRoundTrip, EulerToQuaternionAndBackGivesTheSameRotation) {
  const Quaternion rotation = Quaternion::Euler(GetParam().degrees);
  const Vector3 back = rotation.EulerAngles();
  // Compares rotations and not angles, because several angle triples describe the same rotation.
  // At 90 degrees about x, for one, the y and z turns share an axis and cannot be told apart.
  EXPECT_TRUE(Approximately(Quaternion::Euler(back), rotation));
  for (float angle : {back.x, back.y, back.z}) {
    EXPECT_GE(angle, 0);
    EXPECT_LT(angle, 360);
  }
}

// The cases include negative angles, which must come back from 0 up to but not including 360, and
// x at 90 and -90, where the conversion back is ambiguous.
INSTANTIATE_TEST_SUITE_P(Angles, SceneEulerRoundTrip,
                         ::testing::Values(EulerCase{{0, 0, 0}}, EulerCase{{10, 20, 30}}, EulerCase{{-30, 45, 270}},
                                           EulerCase{{80, 10, 350}}, EulerCase{{0, 0, -90}}, EulerCase{{90, 0, 45}},
                                           EulerCase{{-90, 30, 0}}, EulerCase{{30, 200, 100}}));

TEST(SceneAngleTest, NormalizeAngleSnapsNearWholeDegreesAndStaysBelow360) {
  EXPECT_EQ(NormalizeAngle(269.99998f), 270);
  EXPECT_EQ(NormalizeAngle(-90), 270);
  // Snapping to the nearest whole degree must not produce 360, because the range ends just below
  // it.
  EXPECT_EQ(NormalizeAngle(359.99999f), 0);
  EXPECT_EQ(NormalizeAngle(720.5f), 0.5f);
  // Negative zero compares equal to zero, so only the sign bit can show that it was turned into
  // plain zero.
  EXPECT_FALSE(std::signbit(NormalizeAngle(-0.0f)));
}

TEST_F(SceneTransformTest, PointsAndVectorsConvertBetweenLocalAndWorldSpace) {
  Transform& parent = NewTransform("parent");
  parent.SetPosition({1, 2, 3});
  parent.SetLocalEulerAngles({30, 45, 60});
  parent.SetLocalScale({2, 3, 4});
  Transform& child = NewTransform("child");
  child.SetParent(&parent, false);
  child.SetLocalPosition({0.5f, -1, 2});
  child.SetLocalEulerAngles({10, 0, 20});

  const Vector3 point{3, -4, 5};
  // The parent is turned and scaled unevenly, so the way back must undo each step in the reverse
  // order for the point to return.
  EXPECT_THAT(child.InverseTransformPoint(child.TransformPoint(point)), Near(point));
  EXPECT_THAT(child.TransformPoint({0, 0, 0}), Near(child.Position()));

  Transform& plain = NewTransform("plain");
  plain.SetLocalEulerAngles({0, 0, 90});
  plain.SetLocalScale({2, 2, 2});
  EXPECT_THAT(plain.TransformDirection({1, 0, 0}), Near(Vector3{0, 1, 0}));
  // A vector takes rotation and scale, so its length doubles, while the direction above takes the
  // rotation alone and keeps length 1.
  EXPECT_THAT(plain.TransformVector({1, 0, 0}), Near(Vector3{0, 2, 0}));
  EXPECT_THAT(plain.InverseTransformDirection({0, 1, 0}), Near(Vector3{1, 0, 0}));
}

TEST_F(SceneTransformTest, AZeroScaleMapsPointsBackToTheOriginInsteadOfInfinity) {
  Transform& flat = NewTransform("flat");
  flat.SetLocalScale({0, 1, 1});
  const Vector3 local = flat.InverseTransformPoint({5, 5, 5});
  // A scale of 0 on x has no inverse, so x is given as 0 rather than 5 / 0. The other axes are
  // still divided as usual: 5 / 1 is 5.
  EXPECT_EQ(local.x, 0);
  EXPECT_EQ(local.y, 5);
}

}  // namespace
}  // namespace stavo::testing
