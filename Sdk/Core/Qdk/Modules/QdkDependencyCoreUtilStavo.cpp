#include "Sdk/Core/Qdk/Modules/QdkDependencyCoreUtilStavo.h"

#include "Sdk/Core/Preferences/StavoPreferences.h"
#include "Sdk/Core/Qdk/QdkBuilder.h"
#include "Sdk/Core/Threading/Stavo/StavoThreadDispatcher.h"

namespace Qalvi::Core::StavoUtil {

using Threading::ThreadDispatcherBase;
using Util::Qdk;

namespace {

// Found by Builder::RegisterAll.
const Util::QdkModuleDeclaration kDeclaration(Util::QdkModuleType::Of<QdkDependencyCoreUtilStavo>());

}  // namespace

void QdkDependencyCoreUtilStavo::Init(Qdk::Builder& builder) {
  builder.SetFactory<ThreadDispatcherBase>([](const Qdk::Initializer&) -> std::shared_ptr<ThreadDispatcherBase> {
    return std::make_shared<StavoThreadDispatcher>();
  });
  builder.SetFactory<Util::PreferencesBase>([](const Qdk::Initializer&) -> std::shared_ptr<Util::PreferencesBase> {
    return std::make_shared<StavoPreferences>();
  });
}

}  // namespace Qalvi::Core::StavoUtil
