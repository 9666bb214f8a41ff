#include "Engine/Host/Engine.h"

#include <chrono>
#include <exception>
#include <random>
#include <utility>

#include "Base/Exception.h"
#include "Engine/Core/Console.h"
#include "Engine/Core/MainThread.h"

namespace stavo {
namespace {

std::atomic<Engine*> gCurrent{nullptr};

TimeKeeper::RealClock SteadyClockFromNow() {
  const auto start = std::chrono::steady_clock::now();
  return [start] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
}

std::shared_ptr<UrlOpener> RequireUrlOpener(std::shared_ptr<UrlOpener> opener) {
  if (!opener) throw sys::ArgumentNullException("config.urlOpener");
  return opener;
}

std::uint64_t ClockSeed() {
  const auto now = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  return now ^ (static_cast<std::uint64_t>(std::random_device{}()) << 32);
}

// Clears a flag when the scope ends, however it ends.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace

Engine::CurrentSlot::CurrentSlot(Engine* engine) {
  Engine* none = nullptr;
  if (!gCurrent.compare_exchange_strong(none, engine)) {
    throw sys::InvalidOperationException("Another engine is running; only one engine may exist at a time.");
  }
  MainThread::RecordCurrent();
}

Engine::CurrentSlot::~CurrentSlot() { gCurrent.store(nullptr); }

Engine::Engine(EngineConfig config, TimeKeeper::RealClock realClock)
    : slot_(this),
      application_(std::move(config.application)),
      urlOpener_(RequireUrlOpener(std::move(config.urlOpener))),
      deepLinks_(std::move(config.launchUrl)),
      screen_(config.screen),
      systemLanguage_(config.systemLanguage ? *config.systemLanguage : DetectSystemLanguage()),
      paths_(config.dataPaths ? *config.dataPaths
                              : DataPaths::FromEnvironment(application_.companyName, application_.productName,
                                                           config.assetRoot)),
      preferences_(paths_.persistentDataPath / kPreferencesFileName),
      resources_(config.assetRoot),
      random_(config.randomSeed ? *config.randomSeed : ClockSeed()),
      loadHooks_(std::move(config.loadHooks)),
      firstScene_(std::move(config.firstScene)),
      time_(realClock ? std::move(realClock) : SteadyClockFromNow()),
      routines_(time_),
      world_(routines_, time_),
      scenes_(*this, world_, time_, std::move(config.scenes)) {}

Engine::~Engine() = default;

Engine& Engine::Current() {
  Engine* engine = gCurrent.load();
  if (engine == nullptr) throw sys::InvalidOperationException("No engine is running.");
  return *engine;
}

bool Engine::Exists() { return gCurrent.load() != nullptr; }

void Engine::Boot() {
  MainThread::Require("Boot");
  if (booted_) throw sys::InvalidOperationException("The engine has already booted.");
  booted_ = true;
  const FlagScope booting(stepping_);
  RunLoadHooks(loadHooks_, LoadHookKind::AfterAssembliesLoaded);
  try {
    preferences_.Load();
  } catch (...) {
    Console::LogException(std::current_exception());
  }
  RunLoadHooks(loadHooks_, LoadHookKind::BeforeSplashScreen);
  RunLoadHooks(loadHooks_, LoadHookKind::BeforeSceneLoad);
  if (!firstScene_.empty()) scenes_.LoadNow(firstScene_);
  RunLoadHooks(loadHooks_, LoadHookKind::AfterSceneLoad);
  world_.ReleaseDestroyed();
  lastPreferencesSync_ = time_.realtimeSinceStartup();
}

// The frame loop. Its phases, in this fixed order:
//   1. Clock advance: unscaled delta, scaled delta (times the time scale), game time, frame count.
//   2. Platform events: the host platform's events; this frame's input; pause and focus changes to
//      every enabled component; the preferences' periodic sync, handed to a worker thread.
//   3. Network pump: the web transfers advance; those that ended complete.
//   4. Native messages: those posted to named objects before this phase began, in posting order.
//   5. Main-thread queue: the work posted before the drain began.
//   6. Start: components enabled since the last Start pass, in creation order.
//   7. Update: by update priority, then creation order.
//   8. Routines: waits that are over, in routine start order.
//   9. Late update: same order as Update.
//  10. Animators, then tweens; each by its own time base.
//  11. Render (by the host platform; none when headless), then the routines waiting for the end of the
//      frame.
//  12. Destruction: this frame's deferred destroys and the delayed ones that are due.
//  13. Scene change: pending synchronous loads, asynchronous ones asked for in an earlier frame.
//  14. Quit, when asked for: quit notification, destruction of every object, preferences saved.
void Engine::RunFrame(double unscaledDelta) {
  MainThread::Require("RunFrame");
  RequireFrameDuration(unscaledDelta);
  if (!booted_) throw sys::InvalidOperationException("The engine runs frames only after Boot.");
  if (hasQuit_) throw sys::InvalidOperationException("The engine has quit; no more frames run.");
  if (stepping_) throw sys::InvalidOperationException("A frame cannot start inside Boot or another frame.");
  const FlagScope frame(stepping_);

  time_.BeginFrame(unscaledDelta);

  if (platform_ != nullptr) platform_->PollEvents();
  input_.BeginFrame();
  DeliverApplicationEvents();
  SyncPreferencesWhenDue();

  if (networkPump_) networkPump_->Pump();

  nativeMessages_.Deliver(world_, time_.realtimeSinceStartup());

  mainThreadQueue_.Drain();

  world_.RunStartPhase();

  world_.RunUpdatePhase();

  routines_.RunRoutinePhase();

  world_.RunLateUpdatePhase();

  animators_.Advance(time_.deltaTime(), time_.unscaledDeltaTime());
  tweens_.Advance(time_.deltaTime(), time_.unscaledDeltaTime());

  if (platform_ != nullptr) platform_->Render();
  routines_.RunEndOfFramePhase();

  world_.RunDestructionPhase();

  scenes_.RunSceneChangePhase();

  if (quitRequested_) RunQuitSequence();
}

void Engine::Quit() {
  MainThread::Require("Quit");
  if (hasQuit_) return;
  if (stepping_) {
    RequestQuit();
    return;
  }
  RunQuitSequence();
}

void Engine::DontDestroyOnLoad(SceneObject& object) {
  if (!application_.isPlaying) {
    throw sys::InvalidOperationException("DontDestroyOnLoad can only be used while the application is playing.");
  }
  world_.MarkPersistent(object);
}

void Engine::DeliverApplicationEvents() {
  if (applicationEvents_.empty()) return;
  for (const auto& event : std::exchange(applicationEvents_, {})) {
    if (event.kind == ApplicationEvent::Pause) {
      world_.DeliverPause(event.value);
      if (event.value) SyncPreferences();  // the process may not come back
    } else {
      world_.DeliverFocus(event.value);
      if (!event.value) SyncPreferences();
    }
  }
}

// On the worker: a flush can take milliseconds, longer than a frame has for it.
void Engine::SyncPreferencesWhenDue() {
  if (time_.realtimeSinceStartup() - lastPreferencesSync_ < 1.0) return;
  periodicSync_.Request();
  lastPreferencesSync_ = time_.realtimeSinceStartup();
}

void Engine::SyncPreferences() {
  try {
    preferences_.Sync();
  } catch (...) {
    Console::LogException(std::current_exception());
  }
  lastPreferencesSync_ = time_.realtimeSinceStartup();
}

// Quit notification to every enabled component, then every object destroyed (persistent and hidden ones
// too), then the preferences saved and flushed to the device.
void Engine::RunQuitSequence() {
  world_.DeliverQuit();
  world_.Teardown();
  try {
    preferences_.Save();
    preferences_.Sync();
  } catch (...) {
    Console::LogException(std::current_exception());
  }
  hasQuit_ = true;
}

}  // namespace stavo
