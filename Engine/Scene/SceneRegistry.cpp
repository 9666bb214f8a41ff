/*
 * Maps scene names to their builders, refusing empty builders and duplicate names.
 */
#include "Engine/Scene/SceneRegistry.h"

#include "Base/Exception.h"

namespace stavo {

void SceneRegistry::Register(std::string name, SceneBuilder builder) {
  if (!builder) throw sys::ArgumentException("The scene '" + name + "' needs a builder.");
  // emplace leaves an existing entry alone, so a duplicate would otherwise be dropped silently.
  if (builders_.contains(name)) throw sys::ArgumentException("A scene named '" + name + "' is already registered.");
  builders_.emplace(std::move(name), std::move(builder));
}

const SceneBuilder* SceneRegistry::Find(std::string_view name) const {
  const auto found = builders_.find(name);
  return found != builders_.end() ? &found->second : nullptr;
}

}  // namespace stavo
