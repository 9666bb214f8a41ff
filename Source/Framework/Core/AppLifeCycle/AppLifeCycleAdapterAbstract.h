#pragma once

#include <atomic>

#include "Source/Framework/Core/AppLifeCycle/IAppLifeCycleAdapter.h"
#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Core {

// Keeps the handlers it is given; a platform adapter passes them on.
class AppLifeCycleAdapterAbstract : public IAppLifeCycleAdapter {
 public:
  void SetOnPauseHandler(Handler handler) override;
  void SetOnResumeHandler(Handler handler) override;
  void SetOnGainFocusHandler(Handler handler) override;
  void SetOnLooseFocusHandler(Handler handler) override;
  void SetOnQuitHandler(Handler handler) override;
  void SetOnInternetAvailabilityHandler(AvailabilityHandler handler) override;
  void Dispose() override {}
  bool IsAttached() const override { return true; }

 protected:
  AppLifeCycleAdapterAbstract() = default;

  // The logger of the concrete class.
  Logging::Logger& logger() const;

 private:
  Handler onPauseHandler_;
  Handler onResumeHandler_;
  Handler onGainFocusHandler_;
  Handler onLooseFocusHandler_;
  Handler onQuitHandler_;
  AvailabilityHandler onInternetAvailabilityHandler_;
  // Resolved on first use: the concrete type is not known while this base is being constructed.
  mutable std::atomic<Logging::Logger*> logger_{nullptr};
};

}  // namespace TovelGames::Framework::Core
