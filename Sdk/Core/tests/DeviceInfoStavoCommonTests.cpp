/*
 * Feeds chosen machine facts to the engine and checks what the device info derives from them, from
 * graphics texts and battery to controllers, user agent and processor. Facts are looked up when a
 * method is called, so a test can replace them after info_ exists, and must do so before the read.
 * The identifier tests work on the engine's saved preferences instead. The memory tests also count
 * the running profiler recorders, a total shared by all recorder objects, so each user has to stop
 * its own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "Base/Guid.h"
#include "Engine/Core/MachineFacts.h"
#include "Engine/Core/ProfilerRecorder.h"
#include "Engine/Host/Valstash.h"
#include "Engine/Testing/EngineTest.h"
#include "QLogCapture.h"
#include "Sdk/Core/Platform/Stavo/DeviceInfoStavoEditor.h"
#include "Sdk/Core/Platform/Stavo/MemoryUtilizationRecorder.h"

namespace Qalvi::Core::Platform::testing {
namespace {

// The editor variant is the concrete form of the engine-common facts.
class DeviceInfoStavoCommonTest : public stavo::testing::EngineTest {
 protected:
  // Facts in force from here on; the machine's are replaced for the rest of the test.
  void UseFacts(stavo::MachineFacts facts) {
    scope_.reset();  // scopes nest: the old one must end before the next begins
    scope_ = std::make_unique<stavo::ScopedMachineFacts>(std::move(facts));
  }

  DeviceInfoStavoEditor info_;
  // Destroyed before info_ and the base fixture, so the replaced facts end while the engine
  // fixture still exists.
  std::unique_ptr<stavo::ScopedMachineFacts> scope_;
};

TEST_F(DeviceInfoStavoCommonTest, TheIdentifierIsStoredOnFirstUseAndReadBackLater) {
  const auto first = info_.DeviceUniqueIdentifier();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->size(), 36u);
  // Parsing and printing again gives the same text, so the identifier is already in the standard
  // GUID form of 32 hex digits and four hyphens.
  EXPECT_EQ(*first, sys::Guid::Parse(*first).ToString());
  EXPECT_EQ(stavo::Valstash::GetString(DeviceInfoStavoCommon::deviceIdKey), first);

  StartHost(Config());  // the next start reads the saved preferences
  // A new object has no identifier of its own yet, so an equal value can only have come from the
  // preferences.
  EXPECT_EQ(DeviceInfoStavoEditor().DeviceUniqueIdentifier(), first);
}

// Whether the key exists decides, not the length of its value: an empty stored text counts as an
// identifier and no new one is made.
TEST_F(DeviceInfoStavoCommonTest, AStoredEmptyIdentifierIsReturnedUnchanged) {
  stavo::Valstash::SetString(DeviceInfoStavoCommon::deviceIdKey, std::string());
  EXPECT_EQ(info_.DeviceUniqueIdentifier(), "");
}

TEST_F(DeviceInfoStavoCommonTest, APreferencesFailureIsLoggedAndTheNewIdentifierStillGiven) {
  Qalvi::Core::testing::QLogCapture capture;
  GetEngine().Preferences().SetFaultInjection(true);
  const auto identifier = info_.DeviceUniqueIdentifier();
  // Turned off before the checks, so that HasKey below reads the preferences normally.
  GetEngine().Preferences().SetFaultInjection(false);

  ASSERT_TRUE(identifier);
  EXPECT_EQ(identifier->size(), 36u);
  // The caller received an identifier that was not saved, so it cannot be read back later.
  EXPECT_FALSE(stavo::Valstash::HasKey(DeviceInfoStavoCommon::deviceIdKey));
  const auto records = capture.Records();
  // Exactly one record: the failure is reported once, and the message holds the same identifier
  // that was returned.
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].name, "Qalvi.Core.Platform.DeviceInfoStavoCommonLog");
  EXPECT_EQ(records[0].level, QLogger::LogLevel::Error);
  EXPECT_EQ(records[0].message, R"(msg="Caught exception" class="DeviceInfoStavoCommon" key=")" +
                                    std::string(DeviceInfoStavoCommon::deviceIdKey) + R"(" value=")" + *identifier +
                                    R"(")");
}

// The API version is a dotted number in the text, and the first one wins: 3.2, not 415.0. The
// feature level is the text inside the first closed pair of brackets, so "[a] [b]" gives "a" and
// an unclosed bracket gives "Unknown".
TEST_F(DeviceInfoStavoCommonTest, GraphicsApiTextsComeFromTheDeviceVersion) {
  struct Case {
    std::string version;
    std::string apiVersion;
    std::string featureLevel;
  };
  for (const auto& [version, apiVersion, featureLevel] :
       std::initializer_list<Case>{{"OpenGL ES 3.2 V@415.0", "3.2", "Unknown"},
                                   {"Direct3D 11.0 [level 11.1]", "11.0", "level 11.1"},
                                   {"Vulkan 1.3.2 [broken", "Unknown", "Unknown"},
                                   {"Metal [a] [b]", "Unknown", "a"},
                                   {"   ", "Unknown", "Unknown"}}) {
    // Built anew for each row, so nothing carries over from the row before.
    stavo::MachineFacts facts;
    facts.graphics.deviceVersion = version;
    UseFacts(std::move(facts));
    EXPECT_EQ(info_.GraphicsApiVersion(), apiVersion) << version;
    EXPECT_EQ(info_.GraphicsApiFeatureLevel(), featureLevel) << version;
  }
}

// Several device kinds share one name, for instance both OpenGL kinds give "open_gl". A kind
// without a graphics device gives "Unknown", not an empty text.
TEST_F(DeviceInfoStavoCommonTest, GraphicsApiNamesFollowTheDeviceKind) {
  using Kind = stavo::GraphicsDeviceType;
  for (const auto& [kind, name] :
       std::initializer_list<std::pair<Kind, std::string>>{{Kind::Direct3D12, "direct_3d"},
                                                           {Kind::GameCoreXboxSeries, "direct_3d"},
                                                           {Kind::OpenGLES3, "open_gl"},
                                                           {Kind::OpenGLCore, "open_gl"},
                                                           {Kind::Metal, "metal"},
                                                           {Kind::Vulkan, "vulkan"},
                                                           {Kind::Switch, "switch"},
                                                           {Kind::PlayStation5NGGC, "playstation"},
                                                           {Kind::Null, "Unknown"}}) {
    stavo::MachineFacts facts;
    facts.graphics.deviceType = kind;
    UseFacts(std::move(facts));
    EXPECT_EQ(info_.GraphicsApiName(), name);
  }
}

TEST_F(DeviceInfoStavoCommonTest, BatteryDisplaysAndControllersComeFromTheMachine) {
  stavo::MachineFacts facts;
  // The battery is a function, so its level can be asked for at the time of the read.
  facts.battery = [] { return stavo::BatteryFacts{0.555f, stavo::BatteryStatus::Full}; };
  facts.display.refreshRate = {120000, 1001};
  facts.display.cutouts = {{10, 0, 80, 40}, {0, 0, 1, 1}};
  facts.input = {.mousePresent = true, .touchSupported = true, .joystickNames = {"Pad", ""}};
  UseFacts(std::move(facts));

  // The fraction is dropped, not rounded: 0.555 is 55.5 percent and gives 55.
  EXPECT_EQ(info_.DeviceBatteryLevelPercentage(), 55);
  // A full battery is reported as charging.
  EXPECT_EQ(info_.DeviceBatteryChargingStatus(), BatteryChargingStatus::Charging);
  // The rate is a fraction: 120000 / 1001 is about 119.88, cut to 119.
  EXPECT_EQ(info_.MainDisplayRefreshRate(), 119);
  // With two cutouts, the first one in the list is the notch.
  EXPECT_EQ(info_.MainDisplayNotchFrame()->Width, 80.0f);
  EXPECT_EQ(info_.MainDisplaySize()->Width, 1080.0f);
  // Pixels divided by dots per inch: 1920 / 420 is about 4.57 inches.
  EXPECT_FLOAT_EQ(info_.MainDisplayPhysicalSize()->Height, 1920.0f / 420.0f);

  std::vector<std::string> controllers;
  // Kept in a variable so that the list outlives the loop over it.
  const auto detected = info_.DeviceControllerInfos();
  for (const auto& controller : *detected) {
    controllers.push_back(std::string(sys::EnumNames<DeviceControllerType>::Name(controller.DeviceControllerType)) +
                          ":" + controller.DeviceControllerName + ":" + controller.ApiMethod);
  }
  // The order is mouse, touch, then joysticks. Mouse and touch have no name and get "Unknown",
  // while a joystick with an empty name keeps it empty.
  EXPECT_THAT(controllers, ::testing::ElementsAre("Mouse:Unknown:stavo-legacy", "Touch:Unknown:stavo-legacy",
                                                  "GameController:Pad:stavo-legacy", "GameController::stavo-legacy"));
}

TEST_F(DeviceInfoStavoCommonTest, UnknownBatteryAndDegenerateDisplaysGiveTheirFallbacks) {
  stavo::MachineFacts facts;
  facts.display.refreshRate = {60, 0};
  UseFacts(std::move(facts));
  // An unknown battery gives -100, so callers cannot assume a range of 0 to 100.
  EXPECT_EQ(info_.DeviceBatteryLevelPercentage(), -100);
  EXPECT_EQ(info_.DeviceBatteryChargingStatus(), BatteryChargingStatus::Unknown);
  // A rate with a zero denominator gives 0 and is not divided.
  EXPECT_EQ(info_.MainDisplayRefreshRate(), 0);

  auto config = Config();
  config.screen.dpi = 0;
  // The dpi belongs to the host's configuration, not to the machine facts, so the host has to be
  // started again. A dpi of 0 then gives a size of 0 instead of an infinite one.
  StartHost(config);
  EXPECT_EQ(info_.MainDisplayPhysicalSize()->Width, 0.0f);
  EXPECT_EQ(info_.MainDisplayPhysicalSize()->Height, 0.0f);
}

TEST_F(DeviceInfoStavoCommonTest, TheUserAgentNamesTheApplicationAndTheMachine) {
  stavo::MachineFacts facts;
  facts.operatingSystemFamily = stavo::OperatingSystemFamily::Linux;
  facts.operatingSystem = "Linux 6.1 Debian GNU/Linux 12 (bookworm)";
  facts.deviceModel = "Linux Desktop";
  UseFacts(std::move(facts));
  // The application's name and version come first and are not among the facts set above. The text
  // ends with an underscore straight after the device model.
  EXPECT_EQ(info_.UserAgent(), "Plovix/1.0.0 @Linux; U; Linux 6.1 Debian GNU/Linux 12 (bookworm); Linux Desktop_");
}

TEST_F(DeviceInfoStavoCommonTest, MemoryCountersAreReadInWholeMegabytesForTheAskedCountersOnly) {
  stavo::MachineFacts facts;
  facts.memoryCounter = [](std::string_view counter) -> std::int64_t {
    // Five megabytes and 12345 bytes, to show that the remainder is dropped and the answer is 5.
    // The other counters would answer 7, so a 0 below means that the counter was not read.
    return counter == "Video Used Memory" ? (std::int64_t{5} << 20) + 12345 : std::int64_t{7} << 20;
  };
  UseFacts(std::move(facts));

  const auto video = info_.GetMemoryUtilizationInfo(MemoryUtilizationCounters::VideoUsedMemory);
  EXPECT_EQ(video->VideoUsedMemory, 5);
  EXPECT_EQ(video->SystemUsedMemory, 0);
  EXPECT_EQ(video->TotalUsedMemory, 0);
  EXPECT_EQ(video->PerformanceProfile, "Stavo Memory Profiler");

  const auto all = info_.MemoryUtilizationInfo();
  EXPECT_EQ(all->SystemUsedMemory, 7);
  EXPECT_EQ(all->AudioReservedMemory, 7);
  // Each read has to stop the recorders it started, or they would go on running after the call.
  EXPECT_EQ(stavo::ProfilerRecorder::Running(), 0);
}

TEST(MemoryUtilizationRecorderTest, StartsOnlyTheAskedRecordersAndOnlyOnce) {
  MemoryUtilizationRecorder none;
  none.PerformanceMemoryUtilizationInit(MemoryUtilizationCounters::None);
  EXPECT_EQ(stavo::ProfilerRecorder::Running(), 0);
  none.PerformanceMemoryUtilizationDispose();

  MemoryUtilizationRecorder two;
  two.PerformanceMemoryUtilizationInit(MemoryUtilizationCounters::GcUsedMemory |
                                       MemoryUtilizationCounters::SystemUsedMemory);
  // A second start is ignored while recorders are running: the count stays at 2 and the first
  // choice of counters stays in force.
  two.PerformanceMemoryUtilizationInit(MemoryUtilizationCounters::All);
  EXPECT_EQ(stavo::ProfilerRecorder::Running(), 2);
  EXPECT_TRUE(two.ShouldRecordCounter(MemoryUtilizationCounters::GcUsedMemory));
  EXPECT_FALSE(two.ShouldRecordCounter(MemoryUtilizationCounters::AudioUsedMemory));
  two.PerformanceMemoryUtilizationDispose();
  EXPECT_EQ(stavo::ProfilerRecorder::Running(), 0);

  // After a dispose the same object can be started again, now with 13 recorders, one for each
  // counter in the memory record.
  two.PerformanceMemoryUtilizationInit(MemoryUtilizationCounters::All);
  EXPECT_EQ(stavo::ProfilerRecorder::Running(), 13);
  // Brings the shared count back to zero for the tests that follow.
  two.PerformanceMemoryUtilizationDispose();
}

TEST_F(DeviceInfoStavoCommonTest, TheEditorAnswersTheMachinesProcessor) {
  stavo::MachineFacts facts;
  facts.processorType = "AMD Ryzen 9 7950X";
  facts.processorFrequencyMHz = 4500;
  facts.processorCount = 32;
  facts.systemMemorySizeMB = 64000;
  UseFacts(std::move(facts));
  EXPECT_EQ(info_.CPUManufacturerName(), "AMD");
  EXPECT_EQ(info_.CPUMaxClockSpeedInMhz(), 4500);
  EXPECT_EQ(info_.CPUNumberOfLogicalCores(), 32);
  EXPECT_EQ(info_.DeviceMemoryMB(), 64000);
  // The platform and client id stay those of Android, although the facts describe a desktop
  // processor.
  EXPECT_EQ(info_.Platform(), Platform::Android);
  EXPECT_EQ(info_.ClientId(), Util::ClientId::AndroidPhone);

  stavo::MachineFacts unknown;
  unknown.processorType = "Unknown";
  UseFacts(std::move(unknown));
  EXPECT_EQ(info_.CPUManufacturerName(), "Unknown");
}

}  // namespace
}  // namespace Qalvi::Core::Platform::testing
