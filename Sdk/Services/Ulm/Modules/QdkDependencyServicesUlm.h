#pragma once
// The ULM package's registration module: the container's ULMServiceBase, a ULMService over the
// container's service client, services settings and device information.

#include "Sdk/Core/Platform/QdkDependencyCorePlatform.h"
#include "Sdk/Core/Qdk/QdkDependency.h"
#include "Sdk/Services/Common/Modules/QdkDependencyServicesCommon.h"

namespace Qalvi::Qdk::Services::ULM {

class QdkDependencyServicesUlm
    : public Core::Util::Qdk::Dependency<Core::Platform::QdkDependencyCorePlatform,
                                         Common::QdkDependencyServicesCommon> {
 public:
  void Init(Core::Util::Qdk::Builder& builder) override;
};

}  // namespace Qalvi::Qdk::Services::ULM
