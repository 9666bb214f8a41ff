#include <gtest/gtest.h>

#include <memory>

#include "Engine/Testing/EngineTest.h"
#include "QLogCapture.h"
#include "Sdk/Core/Lifecycle/ApplicationLifecycle.h"
#include "Sdk/Core/Preferences/InMemoryPreferences.h"
#include "Sdk/Core/Preferences/StavoPreferences.h"
#include "Sdk/Core/Qdk/Modules/QdkDependencyCoreTasks.h"
#include "Sdk/Core/Qdk/Modules/QdkDependencyCoreUtil.h"
#include "Sdk/Core/Qdk/Modules/QdkDependencyCoreUtilStavo.h"
#include "Sdk/Core/Qdk/QdkBuilder.h"
#include "Sdk/Core/Tasks/TaskUtil.h"
#include "Sdk/Core/Threading/ManualThreadDispatcher.h"
#include "Sdk/Core/Threading/SingleThreadDispatcher.h"
#include "Sdk/Core/Threading/Stavo/StavoThreadDispatcher.h"
#include "Sdk/Core/Timers/TimerHeartBeat.h"

namespace Qalvi::Core::Util {
namespace {

using Threading::IHeartBeat;
using Threading::ThreadDispatcherBase;

Qdk::Builder NewBuilder() { return Qdk::Builder(std::make_shared<QdkSettings>("app", "1.0")); }

// The lifecycle seen through its three keys is one object.
void ExpectOneLifecycle(const Qdk& qdk) {
  const auto lifecycle = qdk.Get<ApplicationLifecycle>();
  ASSERT_TRUE(lifecycle);
  EXPECT_EQ(qdk.Get<IApplicationLifecycleProducer>().get(), static_cast<IApplicationLifecycleProducer*>(lifecycle.get()));
  EXPECT_EQ(qdk.Get<IApplicationLifecycleConsumer>().get(), static_cast<IApplicationLifecycleConsumer*>(lifecycle.get()));
}

TEST(QdkCoreModules, ThePlatformNeutralModuleServesThePoolDispatcherAndMemoryPreferences) {
  testing::QLogCapture log;
  auto builder = NewBuilder();
  builder.Register<QdkDependencyCoreUtil>();
  Qdk qdk = builder.Build();
  EXPECT_TRUE(std::dynamic_pointer_cast<Threading::SingleThreadDispatcher>(qdk.Get<ThreadDispatcherBase>()));
  EXPECT_TRUE(std::dynamic_pointer_cast<InMemoryPreferences>(qdk.Get<PreferencesBase>()));
  ExpectOneLifecycle(qdk);
  EXPECT_TRUE(std::dynamic_pointer_cast<Threading::TimerHeartBeat>(qdk.Get<IHeartBeat>()))
      << "the pool dispatcher's heart-beat is timer driven";
  qdk.Dispose();
}

TEST(QdkCoreModules, TheTaskModulePointsTheTaskUtilitiesAtTheContainersDispatcher) {
  auto manual = std::make_shared<Threading::ManualThreadDispatcher>(false);
  auto builder = NewBuilder();
  builder.Register<Tasks::QdkDependencyCoreTasks>();
  builder.SetFactory<ThreadDispatcherBase>([&](const Qdk::Initializer&) -> std::shared_ptr<ThreadDispatcherBase> {
    return manual;
  });
  const Qdk qdk = builder.Build();
  const auto delay = Tasks::TaskUtil::Delay(sys::TimeSpan());
  EXPECT_FALSE(delay.IsCompleted()) << "the delay ends on the container's dispatcher";
  manual->ProcessQueue();
  EXPECT_TRUE(delay.IsCompletedSuccessfully());
  Tasks::TaskUtil::Cleanup();
}

class QdkCoreModulesOnTheEngine : public stavo::testing::EngineTest {};

TEST_F(QdkCoreModulesOnTheEngine, TheEngineModuleReplacesDispatcherAndPreferencesOnly) {
  for (const bool generalFirst : {false, true}) {
    auto builder = NewBuilder();
    if (generalFirst) builder.Register<QdkDependencyCoreUtil>();
    builder.Register<StavoUtil::QdkDependencyCoreUtilStavo>();
    EXPECT_EQ(builder.StateDependencies(), 2);
    Qdk qdk = builder.Build();
    const auto dispatcher = std::dynamic_pointer_cast<StavoUtil::StavoThreadDispatcher>(qdk.Get<ThreadDispatcherBase>());
    ASSERT_TRUE(dispatcher);
    EXPECT_TRUE(std::dynamic_pointer_cast<StavoUtil::StavoPreferences>(qdk.Get<PreferencesBase>()));
    EXPECT_EQ(qdk.Get<IHeartBeat>(), dispatcher->GenerateHeartBeat()) << "the main thread's pumped heart-beat";
    ExpectOneLifecycle(qdk);
    qdk.Dispose();
  }
}

}  // namespace
}  // namespace Qalvi::Core::Util
