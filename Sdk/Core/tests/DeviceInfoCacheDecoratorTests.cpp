#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "DeviceInfoDoubles.h"
#include "QLogCapture.h"
#include "Sdk/Core/Platform/DeviceInfoCacheDecorator.h"
#include "Sdk/Core/Platform/DeviceInfoDefault.h"

namespace Qalvi::Core::Platform::testing {

// Named, so that the decorator's messages carry a readable type name.
class NegativeDpiDeviceInfo : public DeviceInfoDefault {
 public:
  double ScreenDpi() override { return -2; }
  DeviceText CarrierName() override { throw std::runtime_error("no radio"); }
};

namespace {

using ::testing::NiceMock;
using ::testing::Return;
using ::testing::Throw;

class DeviceInfoCacheDecoratorTest : public ::testing::Test {
 protected:
  // Not pre-filled, so that each test sees only the reads it makes.
  DeviceInfoCacheDecorator& Decorator() {
    if (!decorator_) decorator_ = std::make_unique<DeviceInfoCacheDecorator>(mock_, false);
    return *decorator_;
  }

  std::shared_ptr<NiceMock<DeviceInfoMock>> mock_ = std::make_shared<NiceMock<DeviceInfoMock>>();
  std::unique_ptr<DeviceInfoCacheDecorator> decorator_;
};

TEST_F(DeviceInfoCacheDecoratorTest, PrefillAsksForPathIdentifierAndScreenInThatOrder) {
  ::testing::InSequence order;
  EXPECT_CALL(*mock_, PersistentDataPath()).WillOnce(Return(std::string("/data")));
  EXPECT_CALL(*mock_, DeviceUniqueIdentifier()).WillOnce(Return(std::string("id-1")));
  EXPECT_CALL(*mock_, ScreenWidth()).WillOnce(Return(1080));
  EXPECT_CALL(*mock_, ScreenHeight()).WillOnce(Return(1920));
  EXPECT_CALL(*mock_, ScreenDpi()).WillOnce(Return(420.0));
  DeviceInfoCacheDecorator decorator(mock_, true);

  EXPECT_EQ(decorator.PersistentDataPath(), "/data");
  EXPECT_EQ(decorator.DeviceUniqueIdentifier(), "id-1");
  EXPECT_EQ(decorator.ScreenWidth(), 1080);
  EXPECT_EQ(decorator.ScreenHeight(), 1920);
  EXPECT_EQ(decorator.ScreenDpi(), 420.0);
}

TEST_F(DeviceInfoCacheDecoratorTest, APathThatFailsOnceIsEmptyForGood) {
  EXPECT_CALL(*mock_, PersistentDataPath()).WillOnce(Throw(std::runtime_error("denied")));
  EXPECT_EQ(Decorator().PersistentDataPath(), "");
  EXPECT_EQ(Decorator().PersistentDataPath(), "");
}

TEST_F(DeviceInfoCacheDecoratorTest, AMissingCarrierIsAskedAgainUntilItAnswers) {
  EXPECT_CALL(*mock_, CarrierName()).WillOnce(Return(std::nullopt)).WillOnce(Return(std::string("Telco")));
  EXPECT_EQ(Decorator().CarrierName(), "Unknown");
  EXPECT_EQ(Decorator().CarrierName(), "Telco");
  EXPECT_EQ(Decorator().CarrierName(), "Telco");
}

TEST_F(DeviceInfoCacheDecoratorTest, AnEmptyIdentifierIsUnknownForGood) {
  EXPECT_CALL(*mock_, DeviceUniqueIdentifier()).WillOnce(Return(std::string()));
  EXPECT_EQ(Decorator().DeviceUniqueIdentifier(), "Unknown");
  EXPECT_EQ(Decorator().DeviceUniqueIdentifier(), "Unknown");
}

TEST_F(DeviceInfoCacheDecoratorTest, EnumerationsWithoutValueAreUnknownAndAskedAgain) {
  EXPECT_CALL(*mock_, FormFactor()).WillOnce(Return(FormFactor::NoValue)).WillOnce(Return(FormFactor::Tablet));
  EXPECT_EQ(Decorator().FormFactor(), FormFactor::Unknown);
  EXPECT_EQ(Decorator().FormFactor(), FormFactor::Tablet);
  EXPECT_EQ(Decorator().FormFactor(), FormFactor::Tablet);

  EXPECT_CALL(*mock_, Platform()).WillOnce(Return(Platform::NoValue)).WillOnce(Return(Platform::Android));
  EXPECT_EQ(Decorator().Platform(), Platform::Unknown);
  EXPECT_EQ(Decorator().Platform(), Platform::Android);
  EXPECT_EQ(Decorator().Platform(), Platform::Android);

  EXPECT_CALL(*mock_, ThermalState())
      .WillOnce(Return(ThermalState::NoValue))
      .WillOnce(Return(ThermalState::AndroidSevere));
  EXPECT_EQ(Decorator().ThermalState(), ThermalState::Unknown);
  EXPECT_EQ(Decorator().ThermalState(), ThermalState::AndroidSevere);
}

TEST_F(DeviceInfoCacheDecoratorTest, CountsAreCachedFromOneAndSizesFromZero) {
  EXPECT_CALL(*mock_, CPUNumberOfLogicalCores()).WillOnce(Return(0)).WillOnce(Return(8));
  EXPECT_EQ(Decorator().CPUNumberOfLogicalCores(), 0);
  EXPECT_EQ(Decorator().CPUNumberOfLogicalCores(), 8);
  EXPECT_EQ(Decorator().CPUNumberOfLogicalCores(), 8);

  EXPECT_CALL(*mock_, GPUMemorySize()).WillOnce(Return(0));
  EXPECT_EQ(Decorator().GPUMemorySize(), 0);
  EXPECT_EQ(Decorator().GPUMemorySize(), 0);
}

TEST_F(DeviceInfoCacheDecoratorTest, DeviceMemoryIsKeptInSinglePrecision) {
  EXPECT_CALL(*mock_, DeviceMemoryMB()).WillOnce(Return(3000.7));
  EXPECT_EQ(Decorator().DeviceMemoryMB(), 3000.7);
  EXPECT_EQ(Decorator().DeviceMemoryMB(), static_cast<double>(3000.7f));
}

TEST_F(DeviceInfoCacheDecoratorTest, UncachedNumbersFollowTheirOwnRejection) {
  EXPECT_CALL(*mock_, TemperatureInCelsius()).WillOnce(Return(-1000.0f)).WillOnce(Return(-5.0f));
  EXPECT_EQ(Decorator().TemperatureInCelsius(), 0.0f);
  EXPECT_EQ(Decorator().TemperatureInCelsius(), -5.0f);

  EXPECT_CALL(*mock_, RemainingMemoryMB()).WillOnce(Return(-1.0));
  EXPECT_EQ(Decorator().RemainingMemoryMB(), -1.0);

  EXPECT_CALL(*mock_, DeviceBatteryLevelPercentage()).WillOnce(Return(-100)).WillOnce(Return(55));
  EXPECT_EQ(Decorator().DeviceBatteryLevelPercentage(), 0);
  EXPECT_EQ(Decorator().DeviceBatteryLevelPercentage(), 55);
}

TEST_F(DeviceInfoCacheDecoratorTest, ANegativeScreenWidthIsZeroAndAskedAgain) {
  EXPECT_CALL(*mock_, ScreenWidth()).WillOnce(Return(-3)).WillOnce(Return(720));
  EXPECT_EQ(Decorator().ScreenWidth(), 0);
  EXPECT_EQ(Decorator().ScreenWidth(), 720);
  EXPECT_EQ(Decorator().ScreenWidth(), 720);
}

TEST_F(DeviceInfoCacheDecoratorTest, BlankAudioDeviceNamesAreUnknown) {
  EXPECT_CALL(*mock_, AudioPrimaryOutputDevice())
      .WillOnce(Return(std::string(" \t ")))
      .WillOnce(Return(std::string("Speaker")));
  EXPECT_EQ(Decorator().AudioPrimaryOutputDevice(), "Unknown");
  EXPECT_EQ(Decorator().AudioPrimaryOutputDevice(), "Speaker");
}

TEST_F(DeviceInfoCacheDecoratorTest, CpuLoadFailuresGiveMinusOne) {
  EXPECT_CALL(*mock_, CPULoadPercentage())
      .WillOnce(Return(sys::Task<>::FromException<std::int32_t>(std::make_exception_ptr(std::runtime_error("x")))))
      .WillOnce(Throw(std::runtime_error("not started")))
      .WillOnce(Return(sys::Task<std::int32_t>()))
      .WillOnce(Return(sys::Task<>::FromResult(std::int32_t{37})));
  EXPECT_EQ(Decorator().CPULoadPercentage().Result(), -1);
  EXPECT_EQ(Decorator().CPULoadPercentage().Result(), -1);
  EXPECT_EQ(Decorator().CPULoadPercentage().Result(), -1);
  EXPECT_EQ(Decorator().CPULoadPercentage().Result(), 37);
}

TEST_F(DeviceInfoCacheDecoratorTest, InitializeReachesNothing) {
  auto strict = std::make_shared<::testing::StrictMock<DeviceInfoMock>>();
  DeviceInfoCacheDecorator decorator(strict, false);
  decorator.Initialize();
}

TEST(DeviceInfoCacheDecoratorFallbackTest, EveryFactOfABrokenPlatformAnswersItsFallback) {
  Qalvi::Core::testing::QLogCapture capture;
  DeviceInfoCacheDecorator decorator(std::make_shared<ThrowingDeviceInfo>(), true);

  EXPECT_EQ(decorator.PersistentDataPath(), "");
  for (auto text : {&DeviceInfoBase::CarrierName,
                    &DeviceInfoBase::ConnectionType,
                    &DeviceInfoBase::LocaleCode,
                    &DeviceInfoBase::PreferredLanguage,
                    &DeviceInfoBase::TimeZone,
                    &DeviceInfoBase::OperatingSystem,
                    &DeviceInfoBase::Manufacturer,
                    &DeviceInfoBase::DeviceModel,
                    &DeviceInfoBase::DeviceUniqueIdentifier,
                    &DeviceInfoBase::UserAgent,
                    &DeviceInfoBase::DeviceName,
                    &DeviceInfoBase::GPUManufacturer,
                    &DeviceInfoBase::GPUName,
                    &DeviceInfoBase::GPUDriverVersion,
                    &DeviceInfoBase::GPUDriverList,
                    &DeviceInfoBase::GraphicsApiName,
                    &DeviceInfoBase::GraphicsApiVersion,
                    &DeviceInfoBase::GraphicsApiFeatureLevel,
                    &DeviceInfoBase::AudioPrimaryInputDevice,
                    &DeviceInfoBase::AudioPrimaryOutputDevice,
                    &DeviceInfoBase::AudioPrimaryOutputChannels,
                    &DeviceInfoBase::CPUManufacturerName,
                    &DeviceInfoBase::CPUArchitectureName,
                    &DeviceInfoBase::CPUProcessorName,
                    &DeviceInfoBase::AndroidId,
                    &DeviceInfoBase::GoogleAdvertisingId,
                    &DeviceInfoBase::GoogleAppSetId}) {
    EXPECT_EQ((decorator.*text)(), "Unknown");
  }
  for (auto tri : {&DeviceInfoBase::AreRemoteNotificationsEnabled, &DeviceInfoBase::AreNotificationsDisplayed,
                   &DeviceInfoBase::IsAdTrackingEnabled}) {
    EXPECT_EQ((decorator.*tri)(), TriState::Unknown);
  }
  for (auto count :
       {&DeviceInfoBase::GPUMemorySize, &DeviceInfoBase::CPUMaxClockSpeedInMhz,
        &DeviceInfoBase::CPUNumberOfPhysicalCores, &DeviceInfoBase::CPUNumberOfLogicalCores,
        &DeviceInfoBase::DeviceBatteryLevelPercentage, &DeviceInfoBase::DisplayCount,
        &DeviceInfoBase::MainDisplayRefreshRate, &DeviceInfoBase::ScreenHeight, &DeviceInfoBase::ScreenWidth}) {
    EXPECT_EQ((decorator.*count)(), 0);
  }
  for (auto amount : {&DeviceInfoBase::DeviceMemoryMB, &DeviceInfoBase::CurrentMemoryMB,
                      &DeviceInfoBase::RemainingMemoryMB, &DeviceInfoBase::ScreenDpi}) {
    EXPECT_EQ((decorator.*amount)(), 0.0);
  }
  EXPECT_EQ(decorator.MainDisplayDpi(), 0.0f);
  EXPECT_EQ(decorator.TemperatureInCelsius(), 0.0f);
  EXPECT_EQ(decorator.FormFactor(), FormFactor::Unknown);
  EXPECT_EQ(decorator.ClientId(), Util::ClientId::Unknown);
  EXPECT_EQ(decorator.Platform(), Platform::Unknown);
  EXPECT_EQ(decorator.GPUArchitecture(), GPUArchitecture::Unknown);
  EXPECT_EQ(decorator.GPUMemoryType(), GPUMemoryType::Unknown);
  EXPECT_EQ(decorator.DevicePowerMode(), PowerMode::Unknown);
  EXPECT_EQ(decorator.DeviceBatteryChargingStatus(), BatteryChargingStatus::Unknown);
  EXPECT_EQ(decorator.ThermalState(), ThermalState::Unknown);
  EXPECT_EQ(decorator.OperatingSystemVersion(), std::nullopt);
  EXPECT_EQ(decorator.CPULoadPercentage().Result(), -1);
  EXPECT_EQ(decorator.MainDisplaySize()->Width, 0.0f);
  EXPECT_EQ(decorator.VirtualScreenSize()->Height, 0.0f);
  EXPECT_EQ(decorator.MainDisplayPhysicalSize()->Width, 0.0f);
  EXPECT_EQ(decorator.MainDisplayNotchFrame()->Width, 0.0f);
  EXPECT_TRUE(decorator.AudioDevices()->empty());
  EXPECT_TRUE(decorator.DeviceStorageInfos()->empty());
  EXPECT_TRUE(decorator.DeviceControllerInfos()->empty());
  EXPECT_TRUE(decorator.PhysicalMemoryInfos()->empty());
  EXPECT_EQ(decorator.MemoryUtilizationInfo()->PerformanceProfile, "Unknown");

  int failures = 0;
  for (const auto& record : capture.Records()) {
    if (record.message.ends_with(" failed.")) {
      EXPECT_EQ(record.level, QLogger::LogLevel::Error);
      EXPECT_TRUE(record.message.starts_with("Qalvi.Core.Platform.testing.ThrowingDeviceInfo.")) << record.message;
      ++failures;
    }
  }
  EXPECT_GE(failures, 60);
}

TEST(DeviceInfoCacheDecoratorLogTest, RejectionsNameTheWrappedTypeAndTheFact) {
  Qalvi::Core::testing::QLogCapture capture;
  DeviceInfoCacheDecorator decorator(std::make_shared<NegativeDpiDeviceInfo>(), true);
  EXPECT_EQ(decorator.ScreenDpi(), 0.0);
  EXPECT_EQ(decorator.CarrierName(), "Unknown");
  EXPECT_EQ(decorator.ClientId(), Util::ClientId::AndroidPhone);

  std::vector<std::string> messages;
  for (const auto& record : capture.Records()) {
    EXPECT_EQ(record.name, "Qalvi.Core.Platform.DeviceInfoCacheDecorator");
    messages.push_back(record.message);
  }
  const std::string type = "Qalvi.Core.Platform.testing.NegativeDpiDeviceInfo";
  EXPECT_THAT(messages, ::testing::Contains(type + ".ScreenDpi returned negative value."));
  EXPECT_THAT(messages, ::testing::Contains(::testing::StartsWith(type + ".CarrierName failed.")));
  EXPECT_THAT(messages, ::testing::Contains(type + ".ClientId AndroidPhone cached."));
  EXPECT_THAT(messages, ::testing::Contains(type + ".PersistentDataPath  cached."));
}

}  // namespace
}  // namespace Qalvi::Core::Platform::testing
