#pragma once
// The UI template "EventSystem": one persistent object with the engine's EventSystem and the
// PointerClicks that turn touches into taps, for an application that registers it and code that needs
// UI input (the compliance dialogs) but finds no event system. A scene that takes taps calls
// EnsureCurrent, so every scene shares the one persistent object. Main thread only.

#include <string_view>

#include "Engine/Scene/Prefab.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/EventSystem.h"

namespace stavo {

struct EventSystemTemplate {
  static constexpr std::string_view Name = "EventSystem";

  static Prefab Make();
  // Makes the template loadable by name from the engine's templates (TemplateResources).
  static void Register();
  // The current event system, switched on for a scene that starts (the scene left may have switched it
  // off); when there is none, the template is instantiated in `world` first.
  static Ref<EventSystem> EnsureCurrent(World& world);
};

}  // namespace stavo
