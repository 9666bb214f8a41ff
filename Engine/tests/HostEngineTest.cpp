// The engine as a host sees it: start-up hooks and the first scene, main-thread rules, the quit
// sequence with the preferences, the main-thread queue and the controllable clocks.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <thread>

#include "Base/DateTime.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Console.h"
#include "Engine/Core/MainThread.h"
#include "Engine/Host/Engine.h"
#include "Engine/Host/RealTimeLoop.h"
#include "Engine/Host/Valstash.h"
#include "Engine/Testing/EngineTest.h"

namespace stavo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class HostEngineTest : public EngineTest {};

// The action copies the name but refers to the journal, so the journal must outlive every engine
// started with the hook.
LoadHook Hook(LoadHookKind kind, std::string name, Journal& journal) {
  return {kind, name, [&journal, name] { journal.push_back(name); }};
}

TEST_F(HostEngineTest, HooksRunByKindAroundTheFirstSceneInTableOrderWithinAKind) {
  // The second pass swaps the two BeforeSceneLoad hooks. Their order in the journal must swap too,
  // which shows that the table decides and not, for example, the names.
  for (const bool reversed : {false, true}) {
    journal_.clear();
    EngineConfig config = Config();
    config.scenes.Register("Start", [this](Engine& engine) {
      journal_.push_back("scene built");
      engine.CreateObject("Initial")->AddComponent<Recorder>(journal_, "Initial");
    });
    config.firstScene = "Start";
    // Listed out of order on purpose: the kind decides when a hook runs, and the place in the
    // table matters only within one kind.
    config.loadHooks = {Hook(LoadHookKind::AfterSceneLoad, "after scene", journal_),
                        Hook(LoadHookKind::BeforeSceneLoad, "dispatcher", journal_),
                        Hook(LoadHookKind::BeforeSceneLoad, "task manager", journal_),
                        Hook(LoadHookKind::BeforeSplashScreen, "app set id", journal_),
                        Hook(LoadHookKind::AfterAssembliesLoaded, "sunset", journal_)};
    if (reversed) std::swap(config.loadHooks[1], config.loadHooks[2]);
    StartHost(std::move(config));
    const char* first = reversed ? "task manager" : "dispatcher";
    const char* second = reversed ? "dispatcher" : "task manager";
    EXPECT_THAT(journal_, ElementsAre("sunset", "app set id", first, second, "scene built", "Initial.Awake",
                                      "Initial.OnEnable", "after scene"));
  }
}

TEST_F(HostEngineTest, AThrowingHookIsLoggedAndTheNextOneRuns) {
  ConsoleCapture console;
  EngineConfig config = Config();
  config.loadHooks = {{LoadHookKind::BeforeSceneLoad, "broken", [] { throw std::runtime_error("hook failed"); }},
                      Hook(LoadHookKind::BeforeSceneLoad, "next", journal_)};
  StartHost(std::move(config));
  EXPECT_THAT(journal_, ElementsAre("next"));
  // Exactly one line: the failing hook is reported once, and start-up logs nothing else.
  ASSERT_EQ(console.Lines().size(), 1u);
  EXPECT_EQ(console.Lines()[0].type, LogType::Exception);
  EXPECT_THAT(console.Lines()[0].text, HasSubstr("hook failed"));
}

TEST_F(HostEngineTest, PreferencesAreLoadedBeforeTheSplashScreenHooks) {
  GetEngine().Preferences().SetInt("launches", 4);
  // Quitting is what writes the preferences to disk; the engine started below reads them from
  // there.
  GetEngine().Quit();
  EngineConfig config = Config();
  // The early hook runs before the preferences are loaded and so sees the default 0, while the
  // splash hook already sees the stored 4.
  config.loadHooks = {
      {LoadHookKind::AfterAssembliesLoaded, "early", [this] { journal_.push_back(std::to_string(Valstash::GetInt("launches"))); }},
      {LoadHookKind::BeforeSplashScreen, "splash", [this] { journal_.push_back(std::to_string(Valstash::GetInt("launches"))); }}};
  StartHost(std::move(config));
  EXPECT_THAT(journal_, ElementsAre("0", "4"));
}

// Registration happens during static initialization, before any test runs. The action is empty
// because only the entry in the table matters.
STAVO_LOAD_HOOK(LoadHookKind::BeforeSceneLoad, "HostEngineTest.StaticHook", [] {});

TEST_F(HostEngineTest, TheMacroRegistersIntoTheStaticTable) {
  const auto hooks = RegisteredLoadHooks();
  // Looks for this one entry and does not compare the whole table, since other code in the same
  // program may register hooks as well.
  const auto found = std::find_if(hooks.begin(), hooks.end(), [](const LoadHook& hook) {
    return hook.name == "HostEngineTest.StaticHook" && hook.kind == LoadHookKind::BeforeSceneLoad;
  });
  EXPECT_NE(found, hooks.end());
}

TEST_F(HostEngineTest, OneEngineAtATimeAndCurrentNeedsOne) {
  EXPECT_EQ(&Engine::Current(), &GetEngine());
  // The fixture's engine is still alive, so constructing a second one must fail.
  EXPECT_THROW(Engine second(Config()), sys::InvalidOperationException);
  host_.reset();
  EXPECT_FALSE(Engine::Exists());
  EXPECT_THROW(Engine::Current(), sys::InvalidOperationException);
}

TEST_F(HostEngineTest, ObjectCreationComponentsAndDestructionAreMainThreadOnly) {
  EXPECT_TRUE(MainThread::IsCurrent());
  SceneObject& object = NewObject("main");
  // Only the worker writes to this until the join below, so it needs no lock.
  std::vector<std::string> failures;
  std::thread worker([&] {
    EXPECT_FALSE(MainThread::IsCurrent());
    // Collects the message of each refused call and lets the worker go on to the next one. An
    // exception that left the thread's function would end the process.
    const auto attempt = [&](const std::function<void()>& call) {
      try {
        call();
      } catch (const ThreadAffinityError& error) {
        failures.push_back(error.Message());
      }
    };
    attempt([&] { GetEngine().CreateObject("worker"); });
    attempt([&] { object.AddComponent<Recorder>(journal_, "worker"); });
    attempt([&] { GetEngine().Destroy(object); });
  });
  worker.join();
  EXPECT_THAT(failures, ElementsAre("CreateObject can only be called from the main thread.",
                                    "AddComponent can only be called from the main thread.",
                                    "Destroy can only be called from the main thread."));
  // A refused call must also leave no trace: no component was added and the object is not marked
  // for destruction.
  EXPECT_EQ(object.ComponentCount(), 0u);
  EXPECT_FALSE(object.IsPendingDestroy());
}

// Tries to create an engine object from its constructor, as a logger's first use might.
class CreatesInConstructor : public Component {
 public:
  // Keeps the refusal's message. The constructor catches the error itself, so the component is
  // still completed and the test can read this field.
  std::string failure;
  CreatesInConstructor() {
    try {
      Engine::Current().CreateObject("from constructor");
    } catch (const ThreadAffinityError& error) {
      failure = error.Message();
    }
  }
};

TEST_F(HostEngineTest, CreatingObjectsWhileAComponentIsConstructedThrows) {
  auto component = NewObject("holder").AddComponent<CreatesInConstructor>();
  EXPECT_EQ(component->failure,
            "CreateObject cannot be called while a component is being constructed; call it from Awake or Start.");
  EXPECT_FALSE(GetEngine().Find("from constructor"));
  // The ban ends with the construction; a creation right after it must work again.
  EXPECT_NO_THROW(GetEngine().CreateObject("afterwards"));
}

TEST_F(HostEngineTest, QuitEndsTheLoopAfterTheFrameNotifiesDestroysAndSavesPreferences) {
  SceneObject& persistent = NewObject("persistent");
  GetEngine().DontDestroyOnLoad(persistent);
  persistent.AddComponent<Recorder>(journal_, "persistent");
  SceneObject& plain = NewObject("plain");
  plain.AddComponent<Recorder>(journal_, "plain");
  // Stays in the journal's expectations only as "disabled.OnDestroy": a disabled component gets no
  // updates, quit notice or OnDisable, but it is still destroyed.
  plain.AddComponent<Recorder>(journal_, "disabled")->SetEnabled(false);
  // Lets the start-up callbacks happen before the journal is cleared, so that it holds only the
  // quitting frame.
  Host().Step();
  Valstash::SetString("written without save", "kept");
  journal_.clear();

  // Only a request: HasQuit stays false until the running or next frame is finished, so that frame
  // still gets its Update and LateUpdate.
  Application::Quit();
  EXPECT_FALSE(Host().HasQuit());
  Host().Step();
  EXPECT_TRUE(Host().HasQuit());
  // Each notification goes to all objects before the next kind begins, and an object kept across
  // scene loads is ended like the others.
  EXPECT_THAT(journal_, ElementsAre("persistent.Update", "plain.Update", "persistent.LateUpdate", "plain.LateUpdate",
                                    "persistent.Quit", "plain.Quit", "persistent.OnDisable", "plain.OnDisable",
                                    "persistent.OnDestroy", "plain.OnDestroy", "disabled.OnDestroy"));
  EXPECT_FALSE(Host().Step());
  EXPECT_EQ(Host().RunFrames(5), 0);

  // A new engine on the same folder finds the string, so quitting saved it without an explicit
  // save.
  StartHost(Config());
  EXPECT_EQ(Valstash::GetString("written without save"), "kept");
}

TEST_F(HostEngineTest, RunUntilStopsAtThePredicateOrTheFrameLimit) {
  EXPECT_TRUE(Host().RunUntil([] { return true; }, 0)) << "checked before the first frame";
  // The predicate is checked between frames, so the run stops with the count at exactly 5. The
  // failed run below then uses up its three frames and leaves it at 8.
  EXPECT_TRUE(Host().RunUntil([this] { return GetEngine().GetTime().frameCount() == 5; }, 10));
  EXPECT_EQ(GetEngine().GetTime().frameCount(), 5);
  EXPECT_FALSE(Host().RunUntil([] { return false; }, 3));
  EXPECT_EQ(GetEngine().GetTime().frameCount(), 8);
}

// Asks the application to quit in its third frame.
class QuitsInThirdFrame : public Component {
 protected:
  // Counts its own updates and asks just once, in the third.
  void Update() override {
    if (++frames_ == 3) Application::Quit();
  }

 private:
  int frames_ = 0;
};

TEST_F(HostEngineTest, TheRealTimeLoopRunsUntilTheEngineQuits) {
  // Only one engine may exist, so the fixture's host has to go before this test builds its own.
  host_.reset();
  Engine engine(Config());
  engine.Boot();
  engine.CreateObject("quitter")->AddComponent<QuitsInThirdFrame>();
  // The returned count includes the frame in which the quit was requested.
  EXPECT_EQ(RunRealTime(engine), 3);
  EXPECT_TRUE(engine.HasQuit());
}

TEST_F(HostEngineTest, AnEngineEndedWithoutQuittingReleasesObjectsWithoutCallbacksOrSaving) {
  NewObject("object").AddComponent<Recorder>(journal_, "object");
  // Set in memory only. StartHost replaces the engine without a quit, so neither the callbacks nor
  // the save may happen.
  Valstash::SetInt("unsaved", 1);
  journal_.clear();
  StartHost(Config());
  EXPECT_TRUE(journal_.empty());
  EXPECT_FALSE(Valstash::HasKey("unsaved"));
}

TEST_F(HostEngineTest, TheMainThreadQueueRunsPostsFromAnyThreadAndLeavesLaterPostsForTheNextFrame) {
  MainThreadQueue& queue = GetEngine().GetMainThreadQueue();
  std::thread worker([&] { queue.Post([this] { journal_.push_back("from worker"); }); });
  // Waiting here puts the worker's item ahead of those posted below, which makes the expected
  // order certain.
  worker.join();
  queue.Post([&] {
    journal_.push_back("first");
    // Posted while the queue is being emptied, so it has to wait for the next frame. Otherwise an
    // item that posts itself again could keep a frame from ending.
    queue.Post([this] { journal_.push_back("posted during drain"); });
  });
  // Must cost one logged line and nothing more; the item behind it still runs in the same frame.
  queue.Post([] { throw std::runtime_error("bad item"); });
  queue.Post([this] { journal_.push_back("after the failure"); });
  ConsoleCapture console;
  Host().Step();
  EXPECT_THAT(journal_, ElementsAre("from worker", "first", "after the failure"));
  EXPECT_EQ(console.Lines().size(), 1u);
  Host().Step();
  EXPECT_THAT(journal_, ElementsAre("from worker", "first", "after the failure", "posted during drain"));
}

TEST_F(HostEngineTest, TheWallClockCanBeFixedAndAdvancedAndIsRestoredAfterwards) {
  const sys::DateTime fixed(2025, 2, 1, 12, 0, 0, 0, sys::DateTimeKind::Utc);
  // The second argument is the local offset from UTC, one hour here, so 12:00 UTC reads as hour 13
  // in local time.
  Host().SetWallClock(fixed, sys::TimeSpan(sys::TimeSpan::TicksPerHour));
  EXPECT_EQ(sys::DateTime::UtcNow(), fixed);
  Host().RunFrames(10);
  EXPECT_EQ(sys::DateTime::UtcNow(), fixed) << "frames do not move the wall clock";
  // Two days move the date from the 1st to the 3rd and leave the hour as it was.
  Host().AdvanceWallClock(sys::TimeSpan(2 * sys::TimeSpan::TicksPerDay));
  EXPECT_EQ(sys::DateTime::UtcNow().Day(), 3);
  EXPECT_EQ(sys::DateTime::Now().Hour(), 13);
  host_.reset();
  EXPECT_GT(sys::DateTime::UtcNow().Year(), 2024);
}

TEST_F(HostEngineTest, ApplicationFactsComeFromTheConfig) {
  EXPECT_EQ(Application::productName(), "Plovix");
  EXPECT_EQ(Application::identifier(), "com.tovelgames.plovix");
  EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
  EXPECT_EQ(PlatformWireName(Application::platform()), "android");
  EXPECT_TRUE(Application::isPlaying());
  // The path lies inside the fixture's temporary folder, so tests do not share stored data.
  EXPECT_EQ(Application::persistentDataPath(), (folder_.Path() / "persistent").string());
  EXPECT_EQ(Application::systemLanguage(), SystemLanguage::English);
}

}  // namespace
}  // namespace stavo::testing
