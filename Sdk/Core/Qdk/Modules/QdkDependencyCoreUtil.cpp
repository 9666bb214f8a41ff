#include "Sdk/Core/Qdk/Modules/QdkDependencyCoreUtil.h"

#include "Sdk/Core/Lifecycle/ApplicationLifecycle.h"
#include "Sdk/Core/Preferences/InMemoryPreferences.h"
#include "Sdk/Core/Qdk/QdkBuilder.h"
#include "Sdk/Core/Qdk/QdkInitializer.h"
#include "Sdk/Core/Threading/SingleThreadDispatcher.h"

namespace Qalvi::Core::Util {

using Threading::IHeartBeat;
using Threading::ThreadDispatcherBase;

namespace {

// Found by Builder::RegisterAll.
const QdkModuleDeclaration kDeclaration(QdkModuleType::Of<QdkDependencyCoreUtil>());

}  // namespace

void QdkDependencyCoreUtil::Init(Qdk::Builder& builder) {
  builder.SetFactory<ThreadDispatcherBase>([](const Qdk::Initializer&) -> std::shared_ptr<ThreadDispatcherBase> {
    return std::make_shared<Threading::SingleThreadDispatcher>(DispatcherQueueCap);
  });
  builder.SetFactory<PreferencesBase>(
      [](const Qdk::Initializer&) -> std::shared_ptr<PreferencesBase> { return std::make_shared<InMemoryPreferences>(); });
  builder.SetFactory<ApplicationLifecycle>(
      [](const Qdk::Initializer&) { return std::make_shared<ApplicationLifecycle>(); });
  builder.SetFactory<IApplicationLifecycleProducer>(
      [](const Qdk::Initializer& init) -> std::shared_ptr<IApplicationLifecycleProducer> {
        return init.Get<ApplicationLifecycle>();
      });
  builder.SetFactory<IApplicationLifecycleConsumer>(
      [](const Qdk::Initializer& init) -> std::shared_ptr<IApplicationLifecycleConsumer> {
        return init.Get<ApplicationLifecycle>();
      });
  builder.SetFactory<IHeartBeat>(
      [](const Qdk::Initializer& init) { return init.Get<ThreadDispatcherBase>()->GenerateHeartBeat(); });
}

}  // namespace Qalvi::Core::Util
