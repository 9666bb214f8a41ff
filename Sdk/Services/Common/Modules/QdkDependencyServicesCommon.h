#pragma once
// The services package's registration module: the container's services settings (Production, ten
// seconds), its QalviServicesEnvironment, the ServiceClient as ServiceClientBase over the container's
// web client, settings and device information, and the JwtLoginProvider over that client.

#include "Sdk/Core/Net/Modules/QdkDependencyCoreNet.h"
#include "Sdk/Core/Platform/QdkDependencyCorePlatform.h"
#include "Sdk/Core/Qdk/Modules/QdkDependencyCoreUtil.h"
#include "Sdk/Core/Qdk/QdkDependency.h"

namespace Qalvi::Qdk::Services::Common {

class QdkDependencyServicesCommon
    : public Core::Util::Qdk::Dependency<Core::Net::QdkDependencyCoreNet, Core::Platform::QdkDependencyCorePlatform,
                                         Core::Util::QdkDependencyCoreUtil> {
 public:
  void Init(Core::Util::Qdk::Builder& builder) override;
};

}  // namespace Qalvi::Qdk::Services::Common
