#pragma once
// The framework's start-up as the game calls it: one sequence per process, over the framework's own
// services. Main thread only.

#include <cstdint>
#include <optional>
#include <string>

#include "Base/Event.h"
#include "Source/Framework/Core/App/TVAppConfig.h"
#include "Source/Framework/Core/Infra/Mode.h"

namespace TovelGames::Framework::Core::App {

class TVApp {
 public:
  // A call after a completed start-up is ignored.
  static void Init(const TVAppConfig& appConfig);
  // Raised once, on the main thread, after the last tier has loaded.
  static sys::Event<>& OnInitCompleted();
  static bool Initialized();
  static std::optional<std::string> AppId();
  static Infra::Mode RunMode();
  static bool IsFirstInstallSession();
  static std::int64_t GetFirstInstallTimestamp();
  static bool ShouldShowAppleAppTrackingTransparencyPopup();
};

}  // namespace TovelGames::Framework::Core::App
