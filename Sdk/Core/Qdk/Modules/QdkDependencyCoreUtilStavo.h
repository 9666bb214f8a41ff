#pragma once
// The engine-bound replacements of two core services: the main-thread dispatcher and the engine's
// preferences. Build the container on the main thread of a running engine.

#include "Sdk/Core/Qdk/Modules/QdkDependencyCoreUtil.h"
#include "Sdk/Core/Qdk/QdkDependency.h"

namespace Qalvi::Core::StavoUtil {

class QdkDependencyCoreUtilStavo : public Util::Qdk::Dependency<Util::QdkDependencyCoreUtil> {
 public:
  void Init(Util::Qdk::Builder& builder) override;
};

}  // namespace Qalvi::Core::StavoUtil
