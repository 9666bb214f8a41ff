#include "Sdk/Core/Release/CodeModules.h"

#include <algorithm>

namespace Qalvi::Core {

bool CodeModule::Holds(const std::string& className) const {
  return std::ranges::find(ClassNames, className) != ClassNames.end();
}

CodeModules& CodeModules::Process() {
  static CodeModules modules;
  return modules;
}

void CodeModules::Add(CodeModule module) {
  std::lock_guard lock(mutex_);
  modules_.push_back(std::move(module));
}

std::vector<CodeModule> CodeModules::All() const {
  std::lock_guard lock(mutex_);
  return modules_;
}

}  // namespace Qalvi::Core
