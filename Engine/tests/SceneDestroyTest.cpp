// Destruction: deferred, immediate and delayed; handles; the two-pass order for object trees.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Host/Engine.h"
#include "Engine/Testing/EngineTest.h"

namespace stavo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SceneDestroyTest : public EngineTest {};

// Destroys its own object during Update and keeps using itself afterwards.
class SelfDestroyer : public Component {
 public:
  SelfDestroyer(Journal& journal, bool immediate) : journal_(journal), immediate_(immediate) {}

 protected:
  // The statements after the destroy call run on an object that is already pending or already
  // destroyed, so this method passes only if the engine keeps the object's storage until the
  // callback has returned.
  void Update() override {
    Engine& engine = Engine::Current();
    if (immediate_) {
      engine.DestroyImmediate(GetSceneObject());
    } else {
      engine.Destroy(GetSceneObject());
    }
    // The suffix comes from the flag as it reads after the call. Both tests expect "pending", so
    // an immediate destroy leaves the flag set as well.
    journal_.push_back(GetSceneObject().Name() + (IsPendingDestroy() ? " pending" : " gone"));
  }
  void OnDestroy() override { journal_.push_back("OnDestroy"); }

 private:
  // Held by reference because OnDestroy still writes to it, so the journal has to outlive the
  // component.
  Journal& journal_;
  bool immediate_;
};

TEST_F(SceneDestroyTest, ADeferredDestroyKeepsTheObjectUsableUntilTheDestructionPhase) {
  auto object = GetEngine().CreateObject("doomed");
  object->AddComponent<SelfDestroyer>(journal_, false);
  // Created after "doomed", so its Update runs once the destroy request has been made and shows
  // that the frame carries on as usual.
  auto later = GetEngine().CreateObject("later");
  auto laterRecorder = later->AddComponent<Recorder>(journal_, "later");
  Host().Step();
  // SelfDestroyer records nothing on Awake or Start, so its first entry is the one from Update.
  // OnDestroy comes last, after every LateUpdate of the frame.
  EXPECT_THAT(journal_, ElementsAre("later.Awake", "later.OnEnable", "later.Start", "doomed pending", "later.Update",
                                    "later.LateUpdate", "OnDestroy"));
  EXPECT_FALSE(object.IsAlive());
  EXPECT_TRUE(object == nullptr);
  EXPECT_EQ(GetEngine().Find("doomed"), nullptr);
}

TEST_F(SceneDestroyTest, DestroyingItsOwnObjectImmediatelyDuringUpdateIsSafe) {
  auto object = GetEngine().CreateObject("doomed");
  object->AddComponent<SelfDestroyer>(journal_, true);
  Host().Step();
  // OnDestroy stands before the entry from Update because DestroyImmediate runs the callback
  // inside the call, and Update only then reaches its own push_back.
  EXPECT_THAT(journal_, ElementsAre("OnDestroy", "doomed pending"));
  EXPECT_FALSE(object.IsAlive());
  Host().Step();
  EXPECT_EQ(GetEngine().GetWorld().ObjectCount(), 0u);
}

TEST_F(SceneDestroyTest, DerefOfADeadOrEmptyHandleThrowsAndDestroyingTwiceIsHarmless) {
  auto object = GetEngine().CreateObject("x");
  auto recorder = object->AddComponent<Recorder>(journal_, "x");
  GetEngine().Destroy(*object);
  // The second request arrives while the first is still pending. The single OnDestroy entry
  // checked below shows that the two are merged.
  GetEngine().Destroy(*object);
  Host().Step();
  // Both destroy calls take the handle itself here, because going through a dead handle with an
  // arrow would throw.
  GetEngine().Destroy(object);
  GetEngine().DestroyImmediate(recorder);
  EXPECT_THAT(Only(journal_, "OnDestroy"), ElementsAre("x.OnDestroy"));
  EXPECT_THROW(object->Name(), DestroyedObjectError);
  EXPECT_THROW(recorder->Name(), DestroyedObjectError);
  // Get reports a dead target as null without throwing, so it is the way to look at a handle that
  // may have died.
  EXPECT_EQ(recorder.Get(), nullptr);
  EXPECT_THROW(Ref<SceneObject>()->Name(), DestroyedObjectError);
}

TEST_F(SceneDestroyTest, ATreeIsDisabledCompletelyBeforeAnyDestroyCallbackChildrenFirst) {
  SceneObject& root = NewObject("root");
  SceneObject& child = NewObject("child");
  SceneObject& grandchild = NewObject("grandchild");
  child.GetTransform().SetParent(&root.GetTransform());
  grandchild.GetTransform().SetParent(&child.GetTransform());
  root.AddComponent<Recorder>(journal_, "root");
  child.AddComponent<Recorder>(journal_, "child");
  grandchild.AddComponent<Recorder>(journal_, "grandchild");
  // Handles are taken while the objects live. After the destroy the plain references above must
  // not be used, but a handle can still be asked.
  auto rootHandle = Ref<SceneObject>(root);
  auto grandchildHandle = Ref<SceneObject>(grandchild);
  journal_.clear();

  GetEngine().DestroyImmediate(root);
  // Each pass goes from the deepest object upwards, and the second begins only when the first has
  // covered the whole tree. A single pass would put grandchild.OnDestroy ahead of child.OnDisable.
  EXPECT_THAT(journal_, ElementsAre("grandchild.OnDisable", "child.OnDisable", "root.OnDisable",
                                    "grandchild.OnDestroy", "child.OnDestroy", "root.OnDestroy"));
  EXPECT_FALSE(rootHandle.IsAlive());
  EXPECT_FALSE(grandchildHandle.IsAlive());
}

TEST_F(SceneDestroyTest, DestroyingAChildDetachesItFromItsParent) {
  SceneObject& parent = NewObject("parent");
  SceneObject& child = NewObject("child");
  child.GetTransform().SetParent(&parent.GetTransform());
  GetEngine().Destroy(child);
  // A pending child stays in its parent's list until the destruction phase, so the count goes from
  // 1 to 0 only with the step below.
  EXPECT_EQ(parent.GetTransform().ChildCount(), 1u);
  EXPECT_TRUE(parent.GetTransform().GetChild(0).GetSceneObject().IsPendingDestroy());
  Host().Step();
  EXPECT_EQ(parent.GetTransform().ChildCount(), 0u);
  EXPECT_FALSE(parent.IsPendingDestroy());
}

TEST_F(SceneDestroyTest, AComponentCanBeDestroyedAloneItsObjectLivesOn) {
  SceneObject& object = NewObject("holder");
  auto doomed = object.AddComponent<Recorder>(journal_, "doomed");
  auto kept = object.AddComponent<Recorder>(journal_, "kept");
  Host().Step();
  journal_.clear();
  GetEngine().Destroy(*doomed);
  EXPECT_TRUE(doomed->IsPendingDestroy());
  Host().Step();
  // The pending component still gets its Update and LateUpdate in this frame. It is disabled and
  // destroyed only after "kept" has had its LateUpdate too.
  EXPECT_THAT(journal_, ElementsAre("doomed.Update", "kept.Update", "doomed.LateUpdate", "kept.LateUpdate",
                                    "doomed.OnDisable", "doomed.OnDestroy"));
  EXPECT_FALSE(doomed.IsAlive());
  EXPECT_EQ(object.ComponentCount(), 1u);
  EXPECT_EQ(object.GetComponent<Recorder>(), kept);
}

TEST_F(SceneDestroyTest, ADelayedDestroyCountsScaledTime) {
  auto object = GetEngine().CreateObject("fading");
  Host().SetFrameDelta(0.25);
  GetEngine().Destroy(*object, 1.0f);
  // Three frames of 0.25 make 0.75 of the 1.0 second delay. Until the delay has run out, the
  // object is not even marked as pending.
  Host().RunFrames(3);
  EXPECT_TRUE(object.IsAlive());
  EXPECT_FALSE(object->IsPendingDestroy());

  GetEngine().GetTime().SetTimeScale(0);
  Host().RunFrames(10);
  EXPECT_TRUE(object.IsAlive()) << "time scale 0 holds the delay";

  GetEngine().GetTime().SetTimeScale(1);
  // The ten frames at scale 0 added nothing, so this is the fourth frame that counts: 0.75 + 0.25
  // reaches 1.0, and a delay that is met exactly is due. Quarters are exact in binary, so no
  // rounding blurs the limit.
  Host().Step();
  EXPECT_FALSE(object.IsAlive());
}

TEST_F(SceneDestroyTest, ObjectsDestroyedByDestroyCallbacksGoInTheSamePhase) {
  class DestroysOther : public Component {
   public:
    explicit DestroysOther(Ref<SceneObject> other) : other_(std::move(other)) {}

   protected:
    // This request is made while the destruction phase is already running, so that phase has to
    // look for new requests until none are left.
    void OnDestroy() override { Engine::Current().Destroy(other_); }

   private:
    Ref<SceneObject> other_;
  };
  // Older than "first", so a single walk in creation order would already have passed it when the
  // request for it arrives.
  auto second = GetEngine().CreateObject("second");
  auto first = GetEngine().CreateObject("first");
  first->AddComponent<DestroysOther>(second);
  GetEngine().Destroy(*first);
  Host().Step();
  EXPECT_FALSE(first.IsAlive());
  EXPECT_FALSE(second.IsAlive());
}

TEST_F(SceneDestroyTest, AnInactiveObjectsUnwokenComponentsGetNoCallbacks) {
  SceneObject& object = NewObject("asleep");
  // Deactivated before the component is added, so Awake never runs. A component that never woke
  // gets no OnDisable or OnDestroy either.
  object.SetActive(false);
  object.AddComponent<Recorder>(journal_, "asleep");
  GetEngine().DestroyImmediate(object);
  EXPECT_THAT(journal_, IsEmpty());
}

}  // namespace
}  // namespace stavo::testing
