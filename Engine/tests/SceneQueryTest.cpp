// Finding objects and components: by name with duplicates, by type and interface, in children and parents,
// hidden objects, and named messages.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Core/Console.h"
#include "Engine/Host/Engine.h"
#include "Engine/Testing/EngineTest.h"

namespace stavo::testing {
namespace {

using ::testing::ElementsAre;

// Not derived from Component, so a query for it has to test each component for the interface and
// cannot rely on the component base alone.
class IBlock {
 public:
  virtual ~IBlock() = default;
  virtual int Kind() const = 0;
};

class Block : public Component, public IBlock {
 public:
  explicit Block(int kind) : kind_(kind) {}
  int Kind() const override { return kind_; }

 private:
  int kind_;
};

// Has no block interface, so it serves as the component that IBlock queries must pass over.
class Marker : public Component {};

class SceneQueryTest : public EngineTest {
 protected:
  // root(Block 1) -> [a (inactive, Block 2) -> [a1 (Block 3)], b (Block 4)]
  void BuildTree() {
    root_ = &NewObject("root");
    SceneObject& a = NewObject("a");
    SceneObject& a1 = NewObject("a1");
    SceneObject& b = NewObject("b");
    a.GetTransform().SetParent(&root_->GetTransform());
    a1.GetTransform().SetParent(&a.GetTransform());
    b.GetTransform().SetParent(&root_->GetTransform());
    root_->AddComponent<Block>(1);
    a.AddComponent<Block>(2);
    a1.AddComponent<Block>(3);
    b.AddComponent<Block>(4);
    // Switched off last, when all blocks are already awake. a1 stays active itself and is inactive
    // only through this parent.
    a.SetActive(false);
    a1_ = &a1;
  }
  // Reduces the found blocks to their numbers in the order found, so a test can compare content
  // and order in one go.
  static std::vector<int> Kinds(const std::vector<Ref<IBlock>>& blocks) {
    std::vector<int> kinds;
    for (const auto& block : blocks) kinds.push_back(block->Kind());
    return kinds;
  }

  // Both pointers are null until BuildTree has run, so a test has to call it before using them.
  SceneObject* root_ = nullptr;
  SceneObject* a1_ = nullptr;
};

TEST_F(SceneQueryTest, FindGivesTheFirstActiveVisibleObjectOfThatNameInCreationOrder) {
  SceneObject& inactive = NewObject("_SceneAttachment");
  inactive.SetActive(false);
  SceneObject& hidden = NewObject("_SceneAttachment");
  hidden.SetHideFlags(HideFlags::HideAndDontSave);
  SceneObject& first = NewObject("_SceneAttachment");
  NewObject("_SceneAttachment");
  // The inactive and the hidden object are older but do not count. Of the two that remain, the one
  // created first is returned.
  EXPECT_EQ(GetEngine().Find("_SceneAttachment").Get(), &first);
  EXPECT_EQ(GetEngine().Find("missing"), nullptr);
}

TEST_F(SceneQueryTest, GetComponentFindsConcreteTypesAndInterfaces) {
  SceneObject& object = NewObject("block");
  object.AddComponent<Marker>();
  object.AddComponent<Block>(7);
  // The Marker comes first on the object, so the lookup has to go past a component that does not
  // fit.
  EXPECT_EQ(object.GetComponent<IBlock>()->Kind(), 7);
  EXPECT_EQ(object.GetComponent<Block>()->Kind(), 7);
  EXPECT_TRUE(object.GetComponent<Marker>());
  EXPECT_EQ(object.GetComponents<Component>().size(), 2u);
  EXPECT_FALSE(object.GetComponent<Recorder>());
}

TEST_F(SceneQueryTest, ChildrenQueriesWalkDepthFirstAndSkipInactiveUnlessAsked) {
  BuildTree();
  // Depth first gives 1, 2, 3, 4. Going level by level would give 1, 2, 4, 3, because a1 lies
  // below a.
  EXPECT_THAT(Kinds(root_->GetComponentsInChildren<IBlock>(true)), ElementsAre(1, 2, 3, 4));
  // Skipping a also skips everything below it: 3 is missing although a1 was never switched off
  // itself.
  EXPECT_THAT(Kinds(root_->GetComponentsInChildren<IBlock>()), ElementsAre(1, 4));
  // Child 0 is a, which was parented first. The search includes the object itself, so it finds 2
  // before 3, and without the flag even its own block is passed over.
  EXPECT_EQ(root_->GetTransform().GetChild(0).GetSceneObject().GetComponentInChildren<IBlock>(true)->Kind(), 2);
  EXPECT_FALSE(root_->GetTransform().GetChild(0).GetSceneObject().GetComponentInChildren<IBlock>());
}

TEST_F(SceneQueryTest, GetComponentInParentSearchesSelfThenAncestors) {
  BuildTree();
  // The flag is needed because a1 is inactive through its parent.
  EXPECT_EQ(a1_->GetComponentInParent<IBlock>(true)->Kind(), 3);
  // With block 3 gone the search no longer stops at a1 and goes up one level to block 2.
  GetEngine().DestroyImmediate(*a1_->GetComponent<Block>());
  EXPECT_EQ(a1_->GetComponentInParent<IBlock>(true)->Kind(), 2);
  EXPECT_FALSE(a1_->GetComponentInParent<Marker>(true));
}

TEST_F(SceneQueryTest, FindObjectOfTypeSkipsInactiveAndHiddenObjects) {
  BuildTree();
  SceneObject& hidden = NewObject("hidden");
  hidden.AddComponent<Marker>();
  hidden.SetHideFlags(HideFlags::HideAndDontSave);
  EXPECT_EQ(GetEngine().FindObjectOfType<IBlock>()->Kind(), 1);
  EXPECT_THAT(Kinds(GetEngine().FindObjectsOfType<IBlock>()), ElementsAre(1, 4));
  EXPECT_FALSE(GetEngine().FindObjectOfType<Marker>());
  // Clearing the flag brings the object back into the lookup, so the flags are judged at the time
  // of the call and not when the component was added.
  hidden.SetHideFlags(HideFlags::None);
  EXPECT_TRUE(GetEngine().FindObjectOfType<Marker>());
}

TEST_F(SceneQueryTest, KeptLookupFindsWhatTheFullLookupFindsAsComponentsComeGoAndChangeState) {
  BuildTree();
  World& world = GetEngine().GetWorld();
  // This object is reused for all lookups below, so anything it remembers from one call must still
  // hold after the changes made before the next.
  KeptComponentsOfType<IBlock> kept;
  const auto sameAsFull = [&] { EXPECT_EQ(Kinds(world.FindObjectsOfType(kept)), Kinds(world.FindObjectsOfType<IBlock>())); };
  EXPECT_THAT(Kinds(world.FindObjectsOfType(kept)), ElementsAre(1, 4));
  SceneObject& later = NewObject("later");
  later.AddComponent<Block>(5);
  sameAsFull();
  // Makes 2 and 3 findable without adding a component, so a kept result that only watched for
  // additions would miss them.
  root_->GetTransform().GetChild(0).GetSceneObject().SetActive(true);
  sameAsFull();
  later.SetHideFlags(HideFlags::HideInHierarchy);
  sameAsFull();
  // Removes block 3. Block 5 is hidden by now, which leaves 1, 2 and 4 at the end.
  GetEngine().DestroyImmediate(*a1_->GetComponent<Block>());
  sameAsFull();
  EXPECT_THAT(Kinds(world.FindObjectsOfType(kept)), ElementsAre(1, 2, 4));
}

TEST_F(SceneQueryTest, RootObjectsListVisibleTopLevelObjectsInCreationOrder) {
  BuildTree();
  NewObject("hidden").SetHideFlags(HideFlags::HideInHierarchy);
  NewObject("second");
  const auto roots = GetEngine().GetWorld().RootObjects();
  // The blocks' objects a, a1 and b are missing because they have a parent, and "hidden" because
  // of its flag.
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[0]->Name(), "root");
  EXPECT_EQ(roots[1]->Name(), "second");
}

TEST_F(SceneQueryTest, SendMessageReachesTheComponentsThatRegisteredTheName) {
  ConsoleCapture console;
  SceneObject& object = NewObject("adapter");
  std::vector<std::string> received;
  // The handler captures the local list by reference, so the message may be sent only while this
  // test body runs.
  object.AddComponent<Marker>()->RegisterMessage("OnApplicationPause", [&](const sys::Object& value) {
    received.push_back("marker " + value.ToString());
  });
  // Registers nothing and is passed over in silence. Registration belongs to the single component,
  // not to its type.
  object.AddComponent<Marker>();
  object.AddComponent<Marker>()->RegisterMessage("OnApplicationPause", [&](const sys::Object& value) {
    received.push_back("third " + value.ToString());
  });

  object.SendMessage("OnApplicationPause", true, SendMessageOptions::DontRequireReceiver);
  EXPECT_THAT(received, ElementsAre("marker True", "third True"));
  object.SendMessage("Unknown", {}, SendMessageOptions::DontRequireReceiver);
  EXPECT_TRUE(console.Lines().empty());
  // Without the option a receiver is required, and a missing one gives a console line instead of
  // an exception.
  object.SendMessage("Unknown");
  EXPECT_THAT(console.Texts(), ElementsAre("SendMessage Unknown has no receiver!"));

  object.SetActive(false);
  object.SendMessage("OnApplicationPause", false, SendMessageOptions::DontRequireReceiver);
  EXPECT_EQ(received.size(), 2u) << "inactive objects get no messages";
}

}  // namespace
}  // namespace stavo::testing
