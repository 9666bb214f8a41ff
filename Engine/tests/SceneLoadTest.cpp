// Scene loading: timing of synchronous and asynchronous loads, the unload-before-build order,
// persistent and hidden objects, and wake-up before start.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/Console.h"
#include "Engine/Host/Engine.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Testing/EngineTest.h"

namespace stavo::testing {
namespace {

using ::testing::ElementsAre;

class SceneLoadTest : public EngineTest {
 protected:
  // The host starts inside the constructor, so each test begins with MainMenu already built and
  // awake but with no frame run yet.
  SceneLoadTest() {
    EngineConfig config = Config();
    for (const std::string name : {"MainMenu", "Game"}) {
      // The name is captured by value because the builder runs long after this loop variable is
      // gone. The fixture is captured by pointer for its journal, so it has to outlive the loads.
      config.scenes.Register(name, [this, name](Engine& engine) {
        journal_.push_back("build " + name);
        // Two objects for each scene let the journal show whether a phase finishes for the whole
        // scene before the next one begins.
        for (const std::string part : {"1", "2"}) {
          engine.CreateObject(name + part)->AddComponent<Recorder>(journal_, name + part);
        }
      });
    }
    config.firstScene = "MainMenu";
    // The config is moved away here, so the scenes and the first scene's name have to be set
    // before this call.
    StartHost(std::move(config));
  }
};

TEST_F(SceneLoadTest, TheFirstSceneWakesCompletelyBeforeAnyStartInTheFirstFrame) {
  // Inside a builder AddComponent does not wake the component at once, as it does elsewhere.
  // Waking waits until the builder has returned and then goes through the objects in creation
  // order.
  EXPECT_THAT(journal_, ElementsAre("build MainMenu", "MainMenu1.Awake", "MainMenu1.OnEnable", "MainMenu2.Awake",
                                    "MainMenu2.OnEnable"));
  journal_.clear();
  Host().Step();
  EXPECT_THAT(Only(journal_, "Start"), ElementsAre("MainMenu1.Start", "MainMenu2.Start"));
  EXPECT_EQ(SceneManager::ActiveSceneName(), "MainMenu");
}

TEST_F(SceneLoadTest, ASynchronousLoadRunsAtTheEndOfTheFrameAfterTheOldSceneIsGone) {
  Host().Step();
  journal_.clear();
  // This only records the request. The old scene stays in place and still gets its full Update and
  // LateUpdate in the coming frame.
  SceneManager::LoadScene("Game");
  EXPECT_TRUE(GetEngine().Find("MainMenu1")) << "code after the request still sees the old scene";
  Host().Step();
  // The old scene is disabled completely, then destroyed completely, and only then does the
  // builder of the new one run. No Start of Game appears, as that belongs to the next frame.
  EXPECT_THAT(journal_, ElementsAre("MainMenu1.Update", "MainMenu2.Update", "MainMenu1.LateUpdate",
                                    "MainMenu2.LateUpdate", "MainMenu1.OnDisable", "MainMenu2.OnDisable",
                                    "MainMenu1.OnDestroy", "MainMenu2.OnDestroy", "build Game", "Game1.Awake",
                                    "Game1.OnEnable", "Game2.Awake", "Game2.OnEnable"));
  EXPECT_FALSE(GetEngine().Find("MainMenu1"));
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Game");
  journal_.clear();
  Host().Step();
  EXPECT_THAT(Only(journal_, "Start"), ElementsAre("Game1.Start", "Game2.Start"));
}

// Looks up its partner, created after it by the same scene, when it wakes.
class PartnerFinder : public Component {
 public:
  bool foundPartner = false;

 protected:
  void Awake() override { foundPartner = static_cast<bool>(Engine::Current().Find("partner")); }
};

TEST_F(SceneLoadTest, EveryObjectOfTheNewSceneExistsBeforeTheFirstOneWakes) {
  GetEngine().Scenes().Registry().Register("Linked", [](Engine& engine) {
    // The finder is created ahead of its partner on purpose: if it woke inside AddComponent, the
    // lookup by name would find nothing.
    engine.CreateObject("finder")->AddComponent<PartnerFinder>();
    engine.CreateObject("partner");
  });
  SceneManager::LoadScene("Linked");
  Host().Step();
  EXPECT_TRUE(GetEngine().FindObjectOfType<PartnerFinder>()->foundPartner);
}

TEST_F(SceneLoadTest, PersistentAndHiddenObjectsSurviveALoad) {
  SceneObject& persistent = NewObject("_StavoPlatformBroadcaster");
  // Only this root is marked. Its child carries no mark of its own and survives through its
  // parent.
  GetEngine().DontDestroyOnLoad(persistent);
  SceneObject& child = NewObject("child of persistent");
  child.GetTransform().SetParent(&persistent.GetTransform());
  SceneObject& hidden = NewObject("Stavo Task Runner");
  // The hide flags alone keep this object through the load, without a call to DontDestroyOnLoad.
  hidden.SetHideFlags(HideFlags::HideAndDontSave);
  // Held by a handle, because this object is expected to die and a plain reference could not be
  // asked about it afterwards.
  Ref<SceneObject> plain(NewObject("plain"));

  SceneManager::LoadScene("Game");
  Host().Step();
  EXPECT_TRUE(Ref<SceneObject>(persistent));
  EXPECT_TRUE(Ref<SceneObject>(child));
  EXPECT_TRUE(Ref<SceneObject>(hidden));
  EXPECT_FALSE(plain);
}

TEST_F(SceneLoadTest, DontDestroyOnLoadNeedsThePlayingApplication) {
  SceneObject& object = NewObject("editor object");
  Application::SetIsPlaying(false);
  // The check comes before the object is marked, so the refused call leaves it as it was.
  EXPECT_THROW(GetEngine().DontDestroyOnLoad(object), sys::InvalidOperationException);
  EXPECT_FALSE(object.IsPersistent());
}

// Asks for an asynchronous load of "Game" from its first Update.
class AsyncRequester : public Component {
 public:
  std::shared_ptr<AsyncOperation> operation;

 protected:
  void Update() override {
    // Requests once: after the first call the operation is set, and later frames leave it alone.
    if (!operation) operation = SceneManager::LoadSceneAsync("Game");
  }
};

TEST_F(SceneLoadTest, AnAsynchronousLoadCompletesInALaterFrameThanTheRequest) {
  auto requester = NewObject("requester").AddComponent<AsyncRequester>();
  // The requester holds the operation that is read after the load. If it went with the old scene,
  // the arrow on its handle would throw below.
  GetEngine().DontDestroyOnLoad(requester->GetSceneObject());
  Host().Step();
  ASSERT_NE(requester->operation, nullptr);
  // The request was made during the Update of this frame, and the end of the same frame does not
  // serve it. The next step does.
  EXPECT_FALSE(requester->operation->isDone());
  EXPECT_EQ(SceneManager::ActiveSceneName(), "MainMenu");
  Host().Step();
  EXPECT_TRUE(requester->operation->isDone());
  EXPECT_EQ(requester->operation->progress(), 1);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Game");
}

TEST_F(SceneLoadTest, TimeSinceLevelLoadStartsAgainWithTheNewScene) {
  Host().RunFrames(30);
  // Thirty frames make half a second, so the default frame lasts 1/60 of a second.
  EXPECT_NEAR(GetEngine().GetTime().timeSinceLevelLoad(), 0.5, 1e-9);
  SceneManager::LoadScene("Game");
  Host().Step();
  // The load happens at the end of the frame, after that frame's time was added, so the clock
  // reads 0 here and 1/60 only after the next step.
  EXPECT_NEAR(GetEngine().GetTime().timeSinceLevelLoad(), 0, 1e-9);
  Host().Step();
  EXPECT_NEAR(GetEngine().GetTime().timeSinceLevelLoad(), 1.0 / 60, 1e-9);
}

TEST_F(SceneLoadTest, AnUnknownSceneIsAConsoleErrorAndNothingChanges) {
  ConsoleCapture console;
  SceneManager::LoadScene("Nowhere");
  // The asynchronous form returns null for an unknown name, so a caller has to check before it
  // asks for progress. Neither form throws, and each request logs its own line.
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
  Host().Step();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "MainMenu");
  EXPECT_THAT(console.Texts(), ElementsAre("Scene 'Nowhere' couldn't be loaded because it is not registered.",
                                           "Scene 'Nowhere' couldn't be loaded because it is not registered."));
}

}  // namespace
}  // namespace stavo::testing
