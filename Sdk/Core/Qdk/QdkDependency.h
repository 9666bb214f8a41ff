#pragma once
// Registration modules. A module derives from Qdk::Dependency<its prerequisite modules...> (none for
// Qdk::Dependency<>), has a public parameterless constructor, and registers its services in Init. The
// builder makes the module itself and runs every prerequisite's Init before the module's own.

#include <vector>

#include "Sdk/Core/Qdk/Qdk.h"
#include "Sdk/Core/Qdk/QdkModuleType.h"

namespace Qalvi::Core::Util {

class Qdk::IDependency {
 public:
  virtual ~IDependency() = default;
  // The modules to register before this one, in order; a new list on every read.
  virtual std::vector<QdkModuleType> Dependencies() const { return {}; }
  virtual void Init(Builder& builder) = 0;
};

template <class... Prerequisites>
class Qdk::Dependency : public Qdk::IDependency {
 public:
  std::vector<QdkModuleType> Dependencies() const override { return {QdkModuleType::Of<Prerequisites>()...}; }
};

}  // namespace Qalvi::Core::Util
