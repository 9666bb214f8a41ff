#pragma once
// The framework's main loop, on one persistent engine object. Each frame it drains the main thread's
// ThreadDispatcher and then steps the global FrameControlledTaskManager with the scaled frame time; it
// forwards the engine's pause, focus and quit notifications to the life cycle's handlers and owns the
// recurring internet-availability check. It updates before every other object.

#include <functional>
#include <memory>
#include <string_view>
#include <thread>
#include <utility>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Core {

class FrameControlledTaskManager;
class InternetAvailabilityCheckTaskRunnable;
class ThreadDispatcher;

class StavoPlatformBroadcaster final : public stavo::Component {
 public:
  static constexpr std::string_view ObjectName = "_StavoPlatformBroadcaster";
  static constexpr int kUpdatePriority = -1000;

  using Handler = std::function<void()>;
  using AvailabilityHandler = std::function<void(bool online)>;

  StavoPlatformBroadcaster();
  ~StavoPlatformBroadcaster() override;

  // The component on the active object "_StavoPlatformBroadcaster", making either when missing.
  // Main thread.
  static stavo::Ref<StavoPlatformBroadcaster> Initialize();

  const std::shared_ptr<ThreadDispatcher>& GetThreadDispatcher() const { return threadDispatcher_; }
  const std::shared_ptr<FrameControlledTaskManager>& GetTaskManager() const { return taskManager_; }
  // Refused, with an error line, for a dispatcher whose owner is not the thread that made this component.
  void SetThreadDispatcher(std::shared_ptr<ThreadDispatcher> threadDispatcher);
  void SetFrameControlledTaskManager(std::shared_ptr<FrameControlledTaskManager> taskManager);
  // Expires when this broadcaster is destroyed: what it holds is global only until then.
  std::weak_ptr<const void> Presence() const { return presence_; }

  // An empty handler stands for none.
  void SetPauseHandler(Handler handler) { pauseHandler_ = std::move(handler); }
  void SetResumeHandler(Handler handler) { resumeHandler_ = std::move(handler); }
  void SetGainFocusHandler(Handler handler) { gainFocusHandler_ = std::move(handler); }
  void SetLooseFocusHandler(Handler handler) { looseFocusHandler_ = std::move(handler); }
  void SetQuitHandler(Handler handler) { quitHandler_ = std::move(handler); }
  // With a handler: a new availability check, reporting its changes to the handler, started now.
  // With none: the check stops and is dropped.
  void SetOnInternetAvailabilityHandler(AvailabilityHandler handler);

  void StartInternetAvailabilityCheck();
  void StopInternetAvailabilityCheck();
  // True unless the engine reports the network as not reachable.
  bool IsInternetReachable() const;
  void Dispose() { StopInternetAvailabilityCheck(); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool pauseStatus) override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationQuit() override;

 private:
  static Logging::Logger& logger();
  void ReportAvailability(bool online) const;

  std::thread::id mainThreadId_;
  std::shared_ptr<const void> presence_ = std::make_shared<const bool>(true);
  std::shared_ptr<ThreadDispatcher> threadDispatcher_;
  std::shared_ptr<FrameControlledTaskManager> taskManager_;
  Handler pauseHandler_;
  Handler resumeHandler_;
  Handler gainFocusHandler_;
  Handler looseFocusHandler_;
  Handler quitHandler_;
  AvailabilityHandler internetAvailabilityHandler_;
  std::shared_ptr<InternetAvailabilityCheckTaskRunnable> internetAvailabilityCheckTask_;
};

}  // namespace TovelGames::Framework::Core
