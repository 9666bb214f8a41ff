/*
 * Declares the net module through a static object and, in Init, gives the builder one factory for
 * each of four services. Factories fetch what they need from the Initializer they receive, so
 * NetStatus works with whichever web client the container holds, not necessarily the no-op one set
 * here.
 */
#include "Sdk/Core/Net/Modules/QdkDependencyCoreNet.h"

#include "Sdk/Core/Net/NetStatus.h"
#include "Sdk/Core/Net/Transport/TcpTransport.h"
#include "Sdk/Core/Net/WebClientNoOp.h"
#include "Sdk/Core/Qdk/QdkBuilder.h"
#include "Sdk/Core/Qdk/QdkInitializer.h"

namespace Qalvi::Core::Net {

using Threading::ThreadDispatcherBase;
using Util::Qdk;

namespace {

// Found by Builder::RegisterAll.
const Util::QdkModuleDeclaration kDeclaration(Util::QdkModuleType::Of<QdkDependencyCoreNet>());

}  // namespace

void QdkDependencyCoreNet::Init(Qdk::Builder& builder) {
  // The return type is spelled out so that the lambda yields a pointer to the base, not to
  // WebClientNoOp.
  builder.SetFactory<WebClientBase>(
      [](const Qdk::Initializer&) -> std::shared_ptr<WebClientBase> { return std::make_shared<WebClientNoOp>(); });
  builder.SetFactory<NetSettings>(
      [](const Qdk::Initializer&) { return std::make_shared<NetSettings>(NetSettings::Builder().Build()); });
  // ThreadDispatcherBase has no factory in this module and must be registered elsewhere.
  builder.SetFactory<NetStatusBase>([](const Qdk::Initializer& init) -> std::shared_ptr<NetStatusBase> {
    return std::make_shared<NetStatus>(init.Get<WebClientBase>(), init.Get<ThreadDispatcherBase>(),
                                       init.Get<NetSettings>());
  });
  builder.SetFactory<TransportFactoryBase>(
      [](const Qdk::Initializer&) -> std::shared_ptr<TransportFactoryBase> { return std::make_shared<TcpTransportFactory>(); });
}

}  // namespace Qalvi::Core::Net
