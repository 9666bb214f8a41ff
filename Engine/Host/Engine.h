#pragma once
// One engine per run: the world of scene objects, time, input, routines, scenes, the shared random
// source, the preferences store, resources and the application facts. A host creates it, calls Boot
// and then runs frames; the static facades (Time, Application, Valstash, Random, Screen, Input,
// SceneManager) reach the running engine through Engine::Current().

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Base/Random.h"
#include "Engine/Animation/AnimatorRunner.h"
#include "Engine/Core/ApplicationInfo.h"
#include "Engine/Core/DeepLinks.h"
#include "Engine/Core/MainThreadQueue.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/MainThreadSynchronizationContext.h"
#include "Engine/Core/NetworkPump.h"
#include "Engine/Core/SystemLanguage.h"
#include "Engine/Core/TimeKeeper.h"
#include "Engine/Core/UrlOpener.h"
#include "Engine/Host/EngineConfig.h"
#include "Engine/Host/FramePlatform.h"
#include "Engine/Host/LoadHooks.h"
#include "Engine/Input/InputState.h"
#include "Engine/Rendering/RenderingState.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Routines/RoutineScheduler.h"
#include "Engine/Scene/NativeMessageQueue.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Scene/World.h"
#include "Engine/Storage/BackgroundPreferencesSync.h"
#include "Engine/Storage/DataPaths.h"
#include "Engine/Storage/PreferencesStore.h"
#include "Engine/Tweens/TweenRunner.h"

namespace stavo {

// The name of the preferences file in the persistent-data folder.
inline constexpr std::string_view kPreferencesFileName = "stavo_prefs.json";

class Engine {
 public:
  // Makes this the current engine and records the calling thread as the main thread. Throws
  // sys::InvalidOperationException while another engine exists. `realClock` gives the seconds of real
  // time since start-up; empty means the steady clock from now on.
  explicit Engine(EngineConfig config, TimeKeeper::RealClock realClock = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  // An engine that did not quit releases its objects without callbacks.
  ~Engine();

  // The running engine; throws sys::InvalidOperationException when there is none.
  static Engine& Current();
  static bool Exists();

  // Start-up: hooks AfterAssembliesLoaded; preferences loaded; hooks BeforeSplashScreen and
  // BeforeSceneLoad; the first scene; hooks AfterSceneLoad. Once only.
  void Boot();

  // One frame whose unscaled duration is `unscaledDelta` seconds (finite, not negative).
  void RunFrame(double unscaledDelta);

  // Quit at the end of the current frame (Application::Quit). Any thread.
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }
  // Quits now, outside a frame: what the end of a frame does after a quit request.
  void Quit();
  bool HasQuit() const { return hasQuit_; }

  // Delivered to the components in the next frame's platform-events phase, in the order given.
  void NotifyPause(bool paused) { applicationEvents_.push_back({ApplicationEvent::Pause, paused}); }
  void NotifyFocus(bool focused) { applicationEvents_.push_back({ApplicationEvent::Focus, focused}); }

  // --- scene objects (see World)
  Ref<SceneObject> CreateObject(std::string name) { return world_.CreateObject(std::move(name)); }
  Ref<SceneObject> Find(std::string_view name) const { return world_.Find(name); }
  template <class T>
  Ref<T> FindObjectOfType() const {
    return world_.FindObjectOfType<T>();
  }
  template <class T>
  std::vector<Ref<T>> FindObjectsOfType() const {
    return world_.FindObjectsOfType<T>();
  }
  void Destroy(SceneObject& object) { world_.Destroy(object); }
  void Destroy(Component& component) { world_.Destroy(component); }
  void Destroy(SceneObject& object, float seconds) { world_.Destroy(object, seconds); }
  void DestroyImmediate(SceneObject& object) { world_.DestroyImmediate(object); }
  void DestroyImmediate(Component& component) { world_.DestroyImmediate(component); }
  // Destroying through a handle whose object is already gone does nothing.
  template <class T>
  void Destroy(const Ref<T>& target) {
    if (T* alive = target.Get()) Destroy(*alive);
  }
  template <class T>
  void DestroyImmediate(const Ref<T>& target) {
    if (T* alive = target.Get()) DestroyImmediate(*alive);
  }
  // Keeps the object's tree through scene loads (when it is a top-level object). Only while playing:
  // throws sys::InvalidOperationException otherwise.
  void DontDestroyOnLoad(SceneObject& object);

  // A native message to the object named `objectName` (see NativeMessageQueue), delivered in frame
  // phase 4 of a later frame. Any thread.
  void SendMessageToObject(std::string objectName, std::string methodName, std::string text) {
    nativeMessages_.Post(std::move(objectName), std::move(methodName), std::move(text));
  }

  // --- parts
  World& GetWorld() { return world_; }
  TimeKeeper& GetTime() { return time_; }
  InputState& GetInput() { return input_; }
  SceneLoader& Scenes() { return scenes_; }
  RoutineScheduler& Routines() { return routines_; }
  AnimatorRunner& GetAnimators() { return animators_; }
  TweenRunner& GetTweens() { return tweens_; }
  MainThreadQueue& GetMainThreadQueue() { return mainThreadQueue_; }
  NativeMessageQueue& GetNativeMessages() { return nativeMessages_; }
  sys::Random& SharedRandom() { return random_; }
  PreferencesStore& Preferences() { return preferences_; }
  const Resources& GetResources() const { return resources_; }
  const DataPaths& Paths() const { return paths_; }
  ApplicationInfo& GetApplication() { return application_; }
  UrlOpener& GetUrlOpener() { return *urlOpener_; }
  DeepLinkSource& GetDeepLinks() { return deepLinks_; }
  const ScreenFacts& GetScreen() const { return screen_; }
  // A window host follows its drawable size.
  void SetScreen(const ScreenFacts& screen) { screen_ = screen; }
  // The part of the screen no notch or rounded corner covers, in pixels with the origin at the lower
  // left; none (the default, as in a desktop window) is the whole screen. Tests set one for a notch.
  const std::optional<Rect>& GetSafeArea() const { return safeArea_; }
  void SetSafeArea(std::optional<Rect> safeArea) { safeArea_ = safeArea; }
  SystemLanguage GetSystemLanguage() const { return systemLanguage_; }
  // The network library's transfer step, run in frame phase 3; none until a library installs one.
  // It is released before the scene objects, so transfers still open when the engine ends are abandoned.
  const std::shared_ptr<NetworkPump>& GetNetworkPump() const { return networkPump_; }
  void SetNetworkPump(std::shared_ptr<NetworkPump> pump) { networkPump_ = std::move(pump); }
  // The host's platform in phases 2 and 11; null (the default) for none. Not owned: the host clears it
  // before the platform goes.
  void SetPlatform(FramePlatform* platform) { platform_ = platform; }
  // The active render texture, the sprites read so far and the UI's canvas pass.
  RenderingState& Rendering() { return rendering_; }

 private:
  // Holds the current-engine slot for exactly the engine's lifetime.
  class CurrentSlot {
   public:
    explicit CurrentSlot(Engine* engine);
    ~CurrentSlot();
    CurrentSlot(const CurrentSlot&) = delete;
    CurrentSlot& operator=(const CurrentSlot&) = delete;
  };
  struct ApplicationEvent {
    enum Kind { Pause, Focus } kind;
    bool value;
  };

  void DeliverApplicationEvents();
  void SyncPreferencesWhenDue();
  void SyncPreferences();
  void RunQuitSequence();

  CurrentSlot slot_;
  ApplicationInfo application_;
  std::shared_ptr<UrlOpener> urlOpener_;
  DeepLinkSource deepLinks_;
  ScreenFacts screen_;
  std::optional<Rect> safeArea_;
  SystemLanguage systemLanguage_;
  DataPaths paths_;
  PreferencesStore preferences_;
  BackgroundPreferencesSync periodicSync_{preferences_};
  Resources resources_;
  sys::Random random_;
  std::vector<LoadHook> loadHooks_;
  std::string firstScene_;
  MainThreadQueue mainThreadQueue_;
  NativeMessageQueue nativeMessages_;
  // The main thread's current synchronisation context while this engine exists.
  MainThreadContextScope mainThreadContext_{mainThreadQueue_};
  InputState input_;
  TimeKeeper time_;
  RoutineScheduler routines_;
  AnimatorRunner animators_;
  TweenRunner tweens_;
  World world_;
  SceneLoader scenes_;
  std::shared_ptr<NetworkPump> networkPump_;
  FramePlatform* platform_ = nullptr;
  RenderingState rendering_;

  std::vector<ApplicationEvent> applicationEvents_;
  double lastPreferencesSync_ = 0;
  bool booted_ = false;
  bool stepping_ = false;  // while Boot or a frame runs
  std::atomic<bool> quitRequested_ = false;
  bool hasQuit_ = false;
};

}  // namespace stavo
