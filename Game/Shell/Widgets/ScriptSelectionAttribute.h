#pragma once
// Marks a scene field with the component type a scene editor offers for it. Nothing reads it at run time.

#include <typeindex>

namespace Plovix::Shell {

struct ScriptSelectionAttribute {
  explicit ScriptSelectionAttribute(std::type_index scriptType) : scriptType(scriptType) {}

  std::type_index scriptType;
};

}  // namespace Plovix::Shell
