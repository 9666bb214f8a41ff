#pragma once
// Points the task utilities' process-wide dispatcher factory at the container's dispatcher as soon as
// that dispatcher is built.

#include "Sdk/Core/Qdk/Modules/QdkDependencyCoreUtil.h"
#include "Sdk/Core/Qdk/QdkDependency.h"

namespace Qalvi::Core::Tasks {

class QdkDependencyCoreTasks : public Util::Qdk::Dependency<Util::QdkDependencyCoreUtil> {
 public:
  void Init(Util::Qdk::Builder& builder) override;
};

}  // namespace Qalvi::Core::Tasks
