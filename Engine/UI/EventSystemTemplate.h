#pragma once
// The UI template "EventSystem": one persistent object with the engine's EventSystem and the
// PointerClicks that turn touches into taps, for an application that registers it and code that needs
// UI input (the compliance dialogs) but finds no event system. Instantiate on the main thread.

#include <string_view>

#include "Engine/Scene/Prefab.h"

namespace stavo {

struct EventSystemTemplate {
  static constexpr std::string_view Name = "EventSystem";

  static Prefab Make();
  // Makes the template loadable by name from the engine's templates (TemplateResources).
  static void Register();
};

}  // namespace stavo
