#pragma once
// The registration module of device information: the container's DeviceInfoBase is the builder's cache
// decorator around the platform implementation.

#include "Sdk/Core/Qdk/QdkBuilder.h"
#include "Sdk/Core/Qdk/QdkDependency.h"

namespace Qalvi::Core::Platform {

class QdkDependencyCorePlatform : public Util::Qdk::Dependency<> {
 public:
  void Init(Util::Qdk::Builder& builder) override;
};

}  // namespace Qalvi::Core::Platform
