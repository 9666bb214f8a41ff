#pragma once
// The code modules a program holds, by name, with the full names of the classes in each, in the order
// they were added. A package of the SDK adds its module when the program starts (a static
// CodeModuleRegistrar in its own source file), in place of a walk over the loaded modules.

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace Qalvi::Core {

struct CodeModule {
  std::string Name;
  std::vector<std::string> ClassNames;

  bool Holds(const std::string& className) const;
};

class CodeModules {
 public:
  static CodeModules& Process();

  void Add(CodeModule module);
  std::vector<CodeModule> All() const;

 private:
  mutable std::mutex mutex_;
  std::vector<CodeModule> modules_;
};

class CodeModuleRegistrar {
 public:
  explicit CodeModuleRegistrar(CodeModule module) { CodeModules::Process().Add(std::move(module)); }
};

}  // namespace Qalvi::Core
