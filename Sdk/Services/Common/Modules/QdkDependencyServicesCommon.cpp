#include "Sdk/Services/Common/Modules/QdkDependencyServicesCommon.h"

#include "Sdk/Core/Net/WebClientBase.h"
#include "Sdk/Core/Platform/DeviceInfoBase.h"
#include "Sdk/Core/Qdk/QdkBuilder.h"
#include "Sdk/Core/Qdk/QdkInitializer.h"
#include "Sdk/Core/Qdk/QdkSettings.h"
#include "Sdk/Core/Threading/ThreadDispatcherBase.h"
#include "Sdk/Services/Common/Client/ServiceClient.h"
#include "Sdk/Services/Common/Session/JwtLoginProvider.h"
#include "Sdk/Services/Common/Settings/ServicesSettings.h"

namespace Qalvi::Qdk::Services::Common {

using Core::Util::Qdk;

namespace {

// Found by Builder::RegisterAll.
const Core::Util::QdkModuleDeclaration kDeclaration(Core::Util::QdkModuleType::Of<QdkDependencyServicesCommon>());

}  // namespace

void QdkDependencyServicesCommon::Init(Qdk::Builder& builder) {
  builder.SetFactory<QalviServicesEnvironment>(
      [](const Qdk::Initializer&) { return QalviServicesEnvironment::Production; });
  builder.SetFactory<ServicesSettings>([](const Qdk::Initializer& init) {
    return std::make_shared<ServicesSettings>(ServicesSettings::Builder()
                                                  .QalviAppId(init.Get<Core::Util::QdkSettings>()->AppId)
                                                  .ThreadDispatcher(init.Get<Core::Threading::ThreadDispatcherBase>())
                                                  .QalviServicesEnvironment(init.Get<QalviServicesEnvironment>())
                                                  .Build());
  });
  builder.SetFactory<ServiceClientBase>([](const Qdk::Initializer& init) -> std::shared_ptr<ServiceClientBase> {
    return std::make_shared<ServiceClient>(init.Get<Core::Net::WebClientBase>(), init.Get<ServicesSettings>(),
                                           init.Get<Core::Platform::DeviceInfoBase>());
  });
  builder.SetFactory<JwtLoginProviderBase>([](const Qdk::Initializer& init) -> std::shared_ptr<JwtLoginProviderBase> {
    return std::make_shared<JwtLoginProvider>(init.Get<ServiceClientBase>());
  });
}

}  // namespace Qalvi::Qdk::Services::Common
