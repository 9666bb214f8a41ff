// Prefab instances: placement seen by Awake, parenting, and references that stay inside each instance.

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "Engine/Host/Engine.h"
#include "Engine/Scene/Prefab.h"
#include "Engine/Scene/World.h"
#include "Engine/Testing/EngineTest.h"

namespace stavo::testing {
namespace {

struct Looks {
  std::vector<int> dots;
};

class Dot : public Component {};

class PieceView : public Component {
 public:
  explicit PieceView(Looks looks) : looks_(std::move(looks)) {}

  Ref<Dot> dot;
  Looks looks_;
  // Stored in Awake because a position read after Instantiate returns could not tell whether
  // placement came before or after Awake.
  Vector3 positionAtAwake;

 protected:
  void Awake() override { positionAtAwake = GetTransform().Position(); }
};

const Looks kAssetLooks{{1, 2, 3}};

// The builder creates the child and hands its own Dot to the view, so the reference is made afresh
// in each run and never points into another instance.
Prefab PiecePrefab() {
  return Prefab("Piece", [](SceneObject& root) {
    Ref<SceneObject> child = root.GetWorld().CreateObject("Dot");
    child->GetTransform().SetParent(&root.GetTransform(), false);
    Ref<PieceView> view = root.AddComponent<PieceView>(kAssetLooks);
    view->dot = child->AddComponent<Dot>();
  });
}

using InstantiateTest = EngineTest;

TEST_F(InstantiateTest, InstancesArePlacedBeforeAwakeAndKeepTheirOwnParts) {
  const Prefab prefab = PiecePrefab();
  SceneObject& tray = NewObject("tray");
  // The parent is moved off the origin so that world and local placement differ: if {3, 4, 0} were
  // taken as local to the tray, Awake would see {4, 5, 0}.
  tray.GetTransform().SetPosition({1, 1, 0});

  Ref<SceneObject> first = prefab.Instantiate(GetEngine().GetWorld(), {3, 4, 0}, {0, 0, 90}, &tray.GetTransform());
  Ref<SceneObject> second = prefab.Instantiate(GetEngine().GetWorld(), {0, 0, 0}, {0, 0, 0});

  Ref<PieceView> firstView = first->GetComponent<PieceView>();
  Ref<PieceView> secondView = second->GetComponent<PieceView>();
  EXPECT_EQ(first->Name(), "Piece");
  EXPECT_EQ(first->GetTransform().Parent(), &tray.GetTransform());
  EXPECT_TRUE(Approximately(firstView->positionAtAwake, {3, 4, 0}));
  EXPECT_TRUE(Approximately(first->GetTransform().EulerAngles(), {0, 0, 90}));
  EXPECT_EQ(&firstView->dot->GetSceneObject(), &first->GetTransform().Children().front()->GetSceneObject());
  EXPECT_NE(firstView->dot.Get(), secondView->dot.Get());

  // The looks are passed by value from the shared constant, so a fourth dot in the first instance
  // must leave the second with its three.
  firstView->looks_.dots.push_back(4);
  EXPECT_EQ(secondView->looks_.dots.size(), 3u);
}

TEST(PrefabTest, RejectsEmptyBuilder) { EXPECT_THROW(Prefab("x", nullptr), std::invalid_argument); }

}  // namespace
}  // namespace stavo::testing
