#include <gtest/gtest.h>

#include <memory>

#include "Engine/Testing/EngineTest.h"
#include "Sdk/Core/Qdk/QdkBuilder.h"
#include "Sdk/Core/Qdk/QdkInitializer.h"
#include "Sdk/Core/Qdk/QdkSettings.h"
#include "Sdk/Core/Tasks/TaskUtil.h"
#include "Sdk/Services/Common/Client/ServiceClient.h"
#include "Sdk/Services/Common/Modules/QdkDependencyServicesCommon.h"
#include "Sdk/Services/Common/Session/JwtLoginProvider.h"

namespace Qalvi::Qdk::Services::Common {
namespace {

using Core::Util::Qdk;

class QdkModuleTest : public stavo::testing::EngineTest {
 protected:
  ~QdkModuleTest() override { Core::Tasks::TaskUtil::Cleanup(); }

  Qdk::Builder builder_{std::make_shared<Core::Util::QdkSettings>("qalvi-app", "1.0")};
};

TEST_F(QdkModuleTest, TheModuleAloneServesProductionSettingsAClientOverThemAndALogInProvider) {
  builder_.Register<QdkDependencyServicesCommon>();
  Qdk qdk = builder_.Build();

  const auto settings = qdk.Get<ServicesSettings>();
  EXPECT_EQ(settings->QalviAppId(), "qalvi-app");
  EXPECT_EQ(settings->QalviServicesEnvironment(), QalviServicesEnvironment::Production);
  EXPECT_EQ(settings->QalviServiceUrl(),
            ServicesSettings::QalviServicesUrls().at(QalviServicesEnvironment::Production));
  EXPECT_EQ(settings->ServiceTimeoutTimeSpan(), sys::TimeSpan::FromSeconds(10));
  EXPECT_EQ(settings->ThreadDispatcher(), qdk.Get<Core::Threading::ThreadDispatcherBase>());
  const auto client = std::dynamic_pointer_cast<ServiceClient>(qdk.Get<ServiceClientBase>());
  ASSERT_NE(client, nullptr);
  EXPECT_EQ(client->Settings(), settings);
  EXPECT_NE(std::dynamic_pointer_cast<JwtLoginProvider>(qdk.Get<JwtLoginProviderBase>()), nullptr);
  qdk.Dispose();
  EXPECT_EQ(client->Session(), nullptr);
}

TEST_F(QdkModuleTest, AReplacedSettingsFactoryReachesTheClientWhileTheEnvironmentServiceStaysProduction) {
  builder_.Register<QdkDependencyServicesCommon>();
  builder_.SetFactory<ServicesSettings>([](const Qdk::Initializer& init) {
    return std::make_shared<ServicesSettings>(ServicesSettings::Builder()
                                                  .QalviAppId(init.Get<Core::Util::QdkSettings>()->AppId)
                                                  .QalviServicesEnvironment(QalviServicesEnvironment::GlobalAccelerator)
                                                  .ServiceTimeoutTimeSpan(sys::TimeSpan::FromSeconds(30))
                                                  .Build());
  });
  Qdk qdk = builder_.Build();

  const auto clientSettings = qdk.Get<ServiceClientBase>()->Settings();
  EXPECT_EQ(clientSettings->QalviServicesEnvironment(), QalviServicesEnvironment::GlobalAccelerator);
  EXPECT_EQ(clientSettings->QalviServiceUrl(),
            ServicesSettings::QalviServicesUrls().at(QalviServicesEnvironment::GlobalAccelerator));
  EXPECT_EQ(clientSettings->ServiceTimeoutTimeSpan(), sys::TimeSpan::FromSeconds(30));
  EXPECT_EQ(qdk.Get<QalviServicesEnvironment>(), QalviServicesEnvironment::Production);
  qdk.Dispose();
}

}  // namespace
}  // namespace Qalvi::Qdk::Services::Common
