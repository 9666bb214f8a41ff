#pragma once
// The engine's templates found by name, as the original loaded its UI templates from its resources.
// Code registers its templates (usually from a load-time hook); a test registers its own and removes
// them again. Any thread.

#include <optional>
#include <string_view>

#include "Engine/Scene/Prefab.h"

namespace stavo {

class TemplateResources {
 public:
  // Replaces a template of the same name.
  static void Register(Prefab prefab);
  // False when no template has the name.
  static bool Remove(std::string_view name);
  // A copy of the template, or none.
  static std::optional<Prefab> Load(std::string_view name);
};

}  // namespace stavo
