#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "DeviceInfoDoubles.h"
#include "Engine/Core/Application.h"
#include "Engine/Java/Catalogue/AdvertisingIdFetcherStandIn.h"
#include "Engine/Java/JavaRegistry.h"
#include "Engine/Testing/EngineTest.h"
#include "QLogCapture.h"
#include "Sdk/Core/Platform/DeviceInfoBuilder.h"
#include "Sdk/Core/Platform/DeviceInfoDefault.h"
#include "Sdk/Core/Platform/QdkDependencyCorePlatform.h"
#include "Sdk/Core/Platform/Stavo/DeviceInfoStavoAndroid.h"
#include "Sdk/Core/Qdk/QdkBuilder.h"
#include "Sdk/Core/Qdk/QdkSettings.h"

namespace Qalvi::Core::Platform::testing {
namespace {

class DeviceInfoBuilderTest : public stavo::testing::EngineTest {
 protected:
  ~DeviceInfoBuilderTest() override { stavo::JavaRegistry::Shared().Reset(); }

  bool Logged(QLogger::LogLevel level, const std::string& message) const {
    for (const auto& record : capture_.Records()) {
      if (record.level == level && record.message.starts_with(message)) return true;
    }
    return false;
  }

  Qalvi::Core::testing::QLogCapture capture_;
};

TEST_F(DeviceInfoBuilderTest, AnUnknownImplementationFallsBackToTheDefaultWithAWarning) {
  const auto info = DeviceInfoBuilder::ReflectPlatformDeviceInfo("Qalvi.Core.Platform.DeviceInfoStavoMissing");
  EXPECT_NE(std::dynamic_pointer_cast<DeviceInfoDefault>(info), nullptr);
  EXPECT_TRUE(
      Logged(QLogger::LogLevel::Warn,
             "Attempt to reflect Qalvi.Core.Platform.DeviceInfoStavoMissing failed.  Returning DeviceInfoDefault."));
  EXPECT_EQ(DeviceInfoCacheDecorator(info, true).ClientId(), Util::ClientId::AndroidPhone);
}

TEST_F(DeviceInfoBuilderTest, BuildMakesTheAndroidImplementationAndStartsItsRequest) {
  auto fetcher = stavo::AdvertisingIdFetcherStandIn::Install(stavo::JavaRegistry::Shared(), {});
  const auto info = DeviceInfoBuilder().Build();
  fetcher->WaitForAnswers();
  EXPECT_NE(std::dynamic_pointer_cast<DeviceInfoStavoAndroid>(info), nullptr);
  EXPECT_EQ(fetcher->Requests(), 1);
}

TEST_F(DeviceInfoBuilderTest, AFailingInitializeIsLoggedAndTheInstanceStillUsed) {
  stavo::AdvertisingIdFetcherStandIn::Install(stavo::JavaRegistry::Shared(),
                                              {.failure = "java.lang.IllegalStateException: no play services"});
  const auto info = DeviceInfoBuilder().Build();
  EXPECT_NE(std::dynamic_pointer_cast<DeviceInfoStavoAndroid>(info), nullptr);
  EXPECT_TRUE(Logged(QLogger::LogLevel::Error, "DeviceInfoBuilder.Initialize error"));
}

TEST_F(DeviceInfoBuilderTest, BuildCachingAroundAGivenInstanceLeavesItUninitialised) {
  auto given = std::make_shared<::testing::NiceMock<DeviceInfoMock>>();
  EXPECT_CALL(*given, Initialize()).Times(0);
  EXPECT_CALL(*given, PersistentDataPath()).WillOnce(::testing::Return(std::string("/given")));
  const auto decorator = DeviceInfoBuilder().BuildCaching(given);
  EXPECT_EQ(decorator->BaseInstance(), given);
  EXPECT_EQ(decorator->PersistentDataPath(), "/given");
}

TEST_F(DeviceInfoBuilderTest, TheContainersDeviceInformationIsTheDecoratedAndroidImplementation) {
  stavo::AdvertisingIdFetcherStandIn::Install(stavo::JavaRegistry::Shared(), {});
  Util::Qdk::Builder builder(std::make_shared<Util::QdkSettings>("app", "1.0"));
  builder.Register<QdkDependencyCorePlatform>();
  auto qdk = builder.Build();

  const auto info = qdk.Get<DeviceInfoBase>();
  const auto decorator = std::dynamic_pointer_cast<DeviceInfoCacheDecorator>(info);
  ASSERT_NE(decorator, nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<DeviceInfoStavoAndroid>(decorator->BaseInstance()), nullptr);
  EXPECT_EQ(info->ClientId(), Util::ClientId::AndroidPhone);
  EXPECT_EQ(info->PersistentDataPath(), stavo::Application::persistentDataPath());
  EXPECT_EQ(info->ScreenWidth(), 1080);
}

}  // namespace
}  // namespace Qalvi::Core::Platform::testing
