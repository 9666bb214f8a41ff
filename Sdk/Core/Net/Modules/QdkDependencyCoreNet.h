#pragma once
// The net package's services: a no-op web client (replaced by the engine package), the default
// settings, the network status over the container's client, and the TCP transport factory.

#include "Sdk/Core/Qdk/Modules/QdkDependencyCoreTasks.h"
#include "Sdk/Core/Qdk/Modules/QdkDependencyCoreUtil.h"
#include "Sdk/Core/Qdk/QdkDependency.h"

namespace Qalvi::Core::Net {

class QdkDependencyCoreNet : public Util::Qdk::Dependency<Tasks::QdkDependencyCoreTasks, Util::QdkDependencyCoreUtil> {
 public:
  void Init(Util::Qdk::Builder& builder) override;
};

}  // namespace Qalvi::Core::Net
