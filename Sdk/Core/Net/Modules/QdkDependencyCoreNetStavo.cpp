/*
 * Declares a module that sets StavoWebClient as the factory result for WebClientBase, the service
 * type that QdkDependencyCoreNet fills with its no-op client.
 */
#include "Sdk/Core/Net/Modules/QdkDependencyCoreNetStavo.h"

#include "Sdk/Core/Net/StavoWebClient.h"
#include "Sdk/Core/Qdk/QdkBuilder.h"
#include "Sdk/Core/Qdk/QdkInitializer.h"

namespace Qalvi::Core::Net::Stavo {

using Threading::ThreadDispatcherBase;
using Util::Qdk;

namespace {

// Found by Builder::RegisterAll.
const Util::QdkModuleDeclaration kDeclaration(Util::QdkModuleType::Of<QdkDependencyCoreNetStavo>());

}  // namespace

void QdkDependencyCoreNetStavo::Init(Qdk::Builder& builder) {
  builder.SetFactory<WebClientBase>([](const Qdk::Initializer& init) -> std::shared_ptr<WebClientBase> {
    // The settings pointer is dereferenced at once, so NetSettings must be available;
    // QdkDependencyCoreNet supplies it.
    return std::make_shared<StavoWebClient>(*init.Get<NetSettings>(), init.Get<ThreadDispatcherBase>());
  });
}

}  // namespace Qalvi::Core::Net::Stavo
