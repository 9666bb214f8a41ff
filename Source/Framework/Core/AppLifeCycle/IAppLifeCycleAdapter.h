#pragma once

#include <functional>

namespace TovelGames::Framework::Core {

// Carries the platform's life-cycle notifications to AppLifeCycleManager's handlers. An empty handler
// stands for none.
class IAppLifeCycleAdapter {
 public:
  using Handler = std::function<void()>;
  using AvailabilityHandler = std::function<void(bool online)>;

  virtual ~IAppLifeCycleAdapter() = default;
  virtual void SetOnPauseHandler(Handler handler) = 0;
  virtual void SetOnResumeHandler(Handler handler) = 0;
  virtual void SetOnGainFocusHandler(Handler handler) = 0;
  virtual void SetOnLooseFocusHandler(Handler handler) = 0;
  virtual void SetOnQuitHandler(Handler handler) = 0;
  virtual void SetOnInternetAvailabilityHandler(AvailabilityHandler handler) = 0;
  virtual void Dispose() = 0;
  // False once the platform side it forwards from is gone (its engine ended).
  virtual bool IsAttached() const = 0;
};

}  // namespace TovelGames::Framework::Core
