#pragma once

#include "Engine/Scene/Ref.h"
#include "Source/Framework/Core/AppLifeCycle/AppLifeCycleAdapterAbstract.h"

namespace TovelGames::Framework::Core {

class StavoPlatformBroadcaster;

// Installs the handlers on the engine's platform broadcaster.
class AppLifeCycleAdapterStavo final : public AppLifeCycleAdapterAbstract {
 public:
  // Main thread: finds or makes the broadcaster.
  AppLifeCycleAdapterStavo();

  void SetOnPauseHandler(Handler handler) override;
  void SetOnResumeHandler(Handler handler) override;
  void SetOnGainFocusHandler(Handler handler) override;
  void SetOnLooseFocusHandler(Handler handler) override;
  void SetOnQuitHandler(Handler handler) override;
  // Creates, starts or (with none) stops the broadcaster's internet-availability check.
  void SetOnInternetAvailabilityHandler(AvailabilityHandler handler) override;
  // Stops the availability check.
  void Dispose() override;
  bool IsAttached() const override { return broadcaster_.IsAlive(); }

 private:
  stavo::Ref<StavoPlatformBroadcaster> broadcaster_;
};

}  // namespace TovelGames::Framework::Core
