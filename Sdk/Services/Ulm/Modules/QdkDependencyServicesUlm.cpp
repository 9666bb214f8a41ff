/*
 * A namespace-scope declaration makes the module known to the builder before Init is called. Init
 * itself creates no service: it stores a factory, and the three dependencies are looked up only
 * when that factory runs.
 */
#include "Sdk/Services/Ulm/Modules/QdkDependencyServicesUlm.h"

#include "Sdk/Core/Platform/DeviceInfoBase.h"
#include "Sdk/Core/Qdk/QdkBuilder.h"
#include "Sdk/Core/Qdk/QdkInitializer.h"
#include "Sdk/Services/Common/Client/ServiceClientBase.h"
#include "Sdk/Services/Common/Settings/ServicesSettings.h"
#include "Sdk/Services/Ulm/ULMService.h"

namespace Qalvi::Qdk::Services::ULM {

using Core::Util::Qdk;

namespace {

// Found by Builder::RegisterAll.
const Core::Util::QdkModuleDeclaration kDeclaration(Core::Util::QdkModuleType::Of<QdkDependencyServicesUlm>());

}  // namespace

void QdkDependencyServicesUlm::Init(Qdk::Builder& builder) {
  // The explicit return type is needed because make_shared yields a pointer to ULMService, while
  // the factory is registered for ULMServiceBase.
  builder.SetFactory<ULMServiceBase>([](const Qdk::Initializer& init) -> std::shared_ptr<ULMServiceBase> {
    auto serviceClient = init.Get<Common::ServiceClientBase>();
    auto settings = init.Get<Common::ServicesSettings>();
    auto deviceInfo = init.Get<Core::Platform::DeviceInfoBase>();
    return std::make_shared<ULMService>(std::move(serviceClient), std::move(settings), std::move(deviceInfo));
  });
}

}  // namespace Qalvi::Qdk::Services::ULM
