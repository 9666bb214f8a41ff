#include "Sdk/Core/Qdk/Modules/QdkDependencyCoreTasks.h"

#include "Sdk/Core/Qdk/QdkBuilder.h"
#include "Sdk/Core/Qdk/QdkInitializer.h"
#include "Sdk/Core/Tasks/TaskUtil.h"

namespace Qalvi::Core::Tasks {

using Threading::ThreadDispatcherBase;
using Util::Qdk;

namespace {

// Found by Builder::RegisterAll.
const Util::QdkModuleDeclaration kDeclaration(Util::QdkModuleType::Of<QdkDependencyCoreTasks>());

}  // namespace

void QdkDependencyCoreTasks::Init(Qdk::Builder& builder) {
  builder.AddDecorator<ThreadDispatcherBase>(
      [](const Qdk::Initializer& init, std::shared_ptr<ThreadDispatcherBase> dispatcher) {
        // The kept initializer answers with the built dispatcher from now on.
        TaskUtil::SetThreadDispatcherFactory([init] { return init.Get<ThreadDispatcherBase>(); });
        return dispatcher;
      });
}

}  // namespace Qalvi::Core::Tasks
