/*
 * Drives the Android device info against a Java registry: a test installs Java methods, reads a
 * fact, then checks the value and the logged messages. Many facts come from static methods of one
 * Java class, which answer with either a bare value or a result object that carries a typed field
 * and an exception text. The data path, the app set id and the advertising id go through other
 * Java classes, and the advertising answer may arrive on another thread. The registry is shared
 * between tests, so the fixture checks it for live references and resets it at the end of each
 * one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "Engine/Core/Application.h"
#include "Engine/Java/Catalogue/AdvertisingIdFetcherStandIn.h"
#include "Engine/Java/Catalogue/DeviceInfoJavaClass.h"
#include "Engine/Java/Catalogue/JavaCatalogue.h"
#include "Engine/Java/JavaRegistry.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "QLogCapture.h"
#include "Sdk/Core/Platform/DeviceInfoCacheDecorator.h"
#include "Sdk/Core/Platform/Stavo/DeviceInfoStavoAndroid.h"

namespace Qalvi::Core::Platform::testing {
namespace {

using stavo::JavaArgs;
using stavo::JavaRegistry;
using stavo::JavaValue;

// Gives each test a fresh device info and log capture, with helpers that install the Java answers.
// Installing a fact again replaces its earlier answer, which the table loops rely on.
class DeviceInfoStavoAndroidTest : public stavo::testing::EngineTest {
 protected:
  ~DeviceInfoStavoAndroidTest() override {
    // This body runs before the members are destroyed, so info_ still exists here and must not be
    // holding a counted reference between calls. The check comes before the reset so that it sees
    // what the test itself left behind.
    EXPECT_EQ(JavaRegistry::Shared().LiveReferences(), 0) << "every Java object is released";
    JavaRegistry::Shared().Reset();
  }

  // Builds the Java method name from a fact, for example "CarrierName" becomes
  // "Qalvi_Core_Platform_CarrierName". The full name also appears in the logged error text.
  static std::string Method(const std::string& fact) { return "Qalvi_Core_Platform_" + fact; }
  // Dereferences the lookup directly, so the class must already be registered when a helper is
  // called.
  static stavo::JavaMembers& DeviceClass() {
    return JavaRegistry::Shared().Find(stavo::kDeviceInfoJavaClass)->Statics();
  }

  // For facts whose Java method returns the value itself. The answer is copied into the method and
  // given again on each call.
  static void Direct(const std::string& fact, JavaValue answer) {
    DeviceClass().SetMethod(Method(fact), [answer](const JavaArgs&) { return answer; });
  }
  // For facts whose Java method returns a result object; a new one is built on each call. The
  // field name is captured as a view, so its characters must outlive the installed method, as the
  // string literals used here do. The value and the exception text are copied.
  static void Result(const std::string& fact, std::string_view field, JavaValue value,
                     std::string exceptionString = {}) {
    DeviceClass().SetMethod(Method(fact), [field, value, exceptionString](const JavaArgs&) {
      return JavaValue(stavo::MakeDeviceInfoResult(field, value, exceptionString));
    });
  }

  // Picks out one level and keeps the order of logging, so a test can check the exact list of
  // errors without being disturbed by info or warning lines.
  std::vector<std::string> Messages(QLogger::LogLevel level) const {
    std::vector<std::string> messages;
    for (const auto& record : capture_.Records()) {
      if (record.level == level) messages.push_back(record.message);
    }
    return messages;
  }

  // Declared before info_, so capturing has begun when info_ is constructed and goes on until
  // info_ is destroyed.
  Qalvi::Core::testing::QLogCapture capture_;
  DeviceInfoStavoAndroid info_;
};

TEST_F(DeviceInfoStavoAndroidTest, TheStandInAnswersFromThisMachineThroughTheDecorator) {
  DeviceInfoCacheDecorator info(std::make_shared<DeviceInfoStavoAndroid>(), true);
  EXPECT_EQ(info.ClientId(), Util::ClientId::AndroidPhone);
  EXPECT_EQ(info.Platform(), Platform::Android);
  EXPECT_EQ(info.DeviceModel(), "Linux Desktop");
  EXPECT_EQ(info.DeviceName(), "Linux Desktop");
  EXPECT_EQ(info.Manufacturer(), "Stavo");
  EXPECT_TRUE(info.OperatingSystemVersion().has_value());
  EXPECT_EQ(info.PersistentDataPath(), stavo::Application::persistentDataPath());
  EXPECT_EQ(info.ScreenWidth(), 1080);
  EXPECT_EQ(info.MainDisplaySize()->Height, 1920.0f);
  EXPECT_EQ(info.ConnectionType(), "wifi");
  EXPECT_THAT(*info.AudioDevices(), ::testing::ElementsAre("default"));
  const auto volumes = info.DeviceStorageInfos();
  ASSERT_EQ(volumes->size(), 1u);
  EXPECT_FALSE(volumes->front().IsExternalStorage);
  EXPECT_NE(volumes->front().TotalSizeInBytes, "Unknown");
  EXPECT_EQ(info.AndroidId()->size(), 16u);
  // Nothing in this test calls Initialize or installs an app set answer, and both ids then read
  // "Unknown" instead of being empty.
  EXPECT_EQ(info.GoogleAppSetId(), "Unknown");
  EXPECT_EQ(info.GoogleAdvertisingId(), "Unknown");
  // Checked last, so it covers the errors of all the reads above.
  EXPECT_THAT(Messages(QLogger::LogLevel::Error), ::testing::IsEmpty());
}

// An exception text does not discard the value that came with it: the result carries both, the
// text is logged under the full Java method name, and the field is still returned.
TEST_F(DeviceInfoStavoAndroidTest, AJavaExceptionTextIsLoggedAndTheValueStillRead) {
  Result("CarrierName", "stringResult", std::string("Telco"), "java.lang.SecurityException: no phone state");
  EXPECT_EQ(info_.CarrierName(), "Telco");
  EXPECT_THAT(
      Messages(QLogger::LogLevel::Error),
      ::testing::ElementsAre(
          "Exception in Java method Qalvi_Core_Platform_CarrierName\njava.lang.SecurityException: no phone state"));
}

// The "Android OS " prefix is optional and a comma counts as a dot. "Android OS 13" leaves the
// single component 13, which comes out as 13.0, while "Android OS 12,1" becomes 12.1. Text after
// the number is not cut off, so "13 / API-33" fails.
TEST_F(DeviceInfoStavoAndroidTest, TheAndroidVersionIsParsedFromTheOperatingSystemText) {
  struct Case {
    const char* system;
    std::optional<std::string> version;
  };
  for (const auto& [system, version] : std::initializer_list<Case>{{"Android OS 13", "13.0"},
                                                                   {"Android OS 12,1", "12.1"},
                                                                   {"Android OS 7.1.2", "7.1.2"},
                                                                   {"6.1", "6.1"},
                                                                   {"Android OS 13 / API-33", std::nullopt},
                                                                   {"Android OS ", std::nullopt}}) {
    Direct("OperatingSystem", std::string(system));
    const auto parsed = info_.OperatingSystemVersion();
    EXPECT_EQ(parsed ? std::optional(parsed->ToString()) : std::nullopt, version) << system;
  }
  // The exact list shows that the four parsed texts logged nothing, and that a failure reports the
  // full system text, prefix included.
  EXPECT_THAT(Messages(QLogger::LogLevel::Error),
              ::testing::ElementsAre("Failed to parse Android version: Android OS 13 / API-33",
                                     "Failed to parse Android version: Android OS "));
}

TEST_F(DeviceInfoStavoAndroidTest, JavaNumbersAreMappedToTheirFacts) {
  for (const auto& [value, state] :
       std::initializer_list<std::pair<double, ThermalState>>{{-1, ThermalState::Unknown},
                                                              {0, ThermalState::AndroidNone},
                                                              {3.7, ThermalState::AndroidSevere},
                                                              {6, ThermalState::AndroidShutdown},
                                                              {7, ThermalState::Other},
                                                              {-2, ThermalState::Other}}) {
    Result("ThermalState", "doubleResult", value);
    EXPECT_EQ(info_.ThermalState(), state) << value;
  }
  // The fraction is dropped here too: 1.9 is read as 1 and gives PowerSaver.
  for (const auto& [value, mode] : std::initializer_list<std::pair<double, PowerMode>>{
           {-1, PowerMode::Unknown}, {1.9, PowerMode::PowerSaver}, {0, PowerMode::Balanced}}) {
    Result("IsPowerSaveMode", "doubleResult", value);
    EXPECT_EQ(info_.DevicePowerMode(), mode) << value;
  }
  // Charging is decided on the undropped double: 0.5 counts as Charging, whereas cutting it to 0
  // first would give Discharging.
  for (const auto& [value, status] :
       std::initializer_list<std::pair<double, BatteryChargingStatus>>{{0.5, BatteryChargingStatus::Charging},
                                                                       {0, BatteryChargingStatus::Discharging},
                                                                       {-1, BatteryChargingStatus::Unknown}}) {
    Result("ChargingMode", "doubleResult", value);
    EXPECT_EQ(info_.DeviceBatteryChargingStatus(), status) << value;
  }
  // A count of zero from Java is not passed on; the engine's own count is used in its place.
  Result("DisplayCount", "doubleResult", 0.0);
  EXPECT_EQ(info_.DisplayCount(), 1) << "the engine's count";
  Result("CPUNumberOfLogicalCores", "doubleResult", 7.9);
  EXPECT_EQ(info_.CPUNumberOfLogicalCores(), 7);
}

// A size needs exactly two numbers, and spaces around them are ignored. With a missing, extra or
// non-numeric part both sides become 0, so "1:2:3" is not read as 1 by 2.
TEST_F(DeviceInfoStavoAndroidTest, DisplayTextsAreSplitAtColons) {
  struct Case {
    const char* size;
    float width;
    float height;
  };
  for (const auto& [text, width, height] : std::initializer_list<Case>{
           {"1080:2400", 1080, 2400}, {" 720.5 :1280", 720.5f, 1280}, {"1080", 0, 0}, {"a:b", 0, 0}, {"1:2:3", 0, 0}}) {
    Result("MainDisplaySize", "stringResult", std::string(text));
    const auto size = info_.MainDisplaySize();
    EXPECT_EQ(size->Width, width) << text;
    EXPECT_EQ(size->Height, height) << text;
  }
  // A frame takes four parts, the last being the height.
  Result("MainDisplayNotchFrame", "stringResult", std::string("1:2:3:4"));
  EXPECT_EQ(info_.MainDisplayNotchFrame()->Height, 4.0f);
  Result("MainDisplaySize", "stringResult", JavaValue());
  // The new device info reads the same shared registry, so it meets the null installed above. Read
  // through the decorator, that failure comes out as a zero size.
  DeviceInfoCacheDecorator decorated(std::make_shared<DeviceInfoStavoAndroid>(), false);
  EXPECT_EQ(decorated.MainDisplaySize()->Width, 0.0f) << "a Java null fails the fact";
}

// Sizes are kept as text, and a null or absent size gives "Unknown". The number 1 marks a volume
// as external; the JSON value true does not.
TEST_F(DeviceInfoStavoAndroidTest, StorageVolumesComeFromTheJsonList) {
  Result("GetDeviceStorageInfos", "stringResult",
         std::string(R"([{"FreeSizeInBytes":640000,"TotalSizeInBytes":1000000,"IsExternal":1},)"
                     R"({"FreeSizeInBytes":null,"IsExternal":true}])"));
  const auto volumes = info_.DeviceStorageInfos();
  // Stops the test on a wrong count, because the lines below index into the list.
  ASSERT_EQ(volumes->size(), 2u);
  EXPECT_EQ((*volumes)[0].RemainingSizeInBytes, "640000");
  EXPECT_EQ((*volumes)[0].TotalSizeInBytes, "1000000");
  EXPECT_TRUE((*volumes)[0].IsExternalStorage);
  EXPECT_EQ((*volumes)[1].RemainingSizeInBytes, "Unknown");
  EXPECT_EQ((*volumes)[1].TotalSizeInBytes, "Unknown");
  EXPECT_FALSE((*volumes)[1].IsExternalStorage);

  // Valid JSON that is not a list gives no volumes and does not throw.
  Result("GetDeviceStorageInfos", "stringResult", std::string("{}"));
  EXPECT_TRUE(info_.DeviceStorageInfos()->empty());
  // The first text is valid JSON whose element is not an object, the second is malformed. Both
  // throw from the undecorated class, so its callers must be ready for that.
  for (const char* broken : {"[1]", "[{]"}) {
    Result("GetDeviceStorageInfos", "stringResult", std::string(broken));
    EXPECT_ANY_THROW(info_.DeviceStorageInfos()) << broken;
  }
}

// The maker is looked at before the form factor: Amazon gives Kindle, without a Google advertising
// id and with ad tracking off. For another maker the tablet answer decides.
TEST_F(DeviceInfoStavoAndroidTest, TheMakerAndFormFactorChooseTheClientId) {
  Direct("Manufacturer", std::string("Amazon"));
  EXPECT_EQ(info_.ClientId(), Util::ClientId::Kindle);
  EXPECT_EQ(info_.Platform(), Platform::Amazon);
  EXPECT_EQ(info_.GoogleAdvertisingId(), "Unknown");
  EXPECT_EQ(info_.IsAdTrackingEnabled(), TriState::False);

  // The same info_ sees the new maker, so the earlier answer must not be kept inside it.
  Direct("Manufacturer", std::string("Pixel Makers"));
  Result("IsTablet", "boolResult", true);
  EXPECT_EQ(info_.ClientId(), Util::ClientId::AndroidTablet);
  EXPECT_EQ(info_.FormFactor(), FormFactor::Tablet);
}

TEST_F(DeviceInfoStavoAndroidTest, TheAdvertisingAnswerArrivesOnAnotherThread) {
  // Must be installed before Initialize, which is what starts the request.
  auto fetcher = stavo::AdvertisingIdFetcherStandIn::Install(
      JavaRegistry::Shared(),
      {.advertisingId = "38400000-8cf0-11bd-b23e-10b96e40000d", .limitAdTracking = false, .failure = std::nullopt});
  info_.Initialize();
  // Blocks until the answer has come in from the other thread; reading earlier could still give
  // "Unknown".
  fetcher->WaitForAnswers();
  EXPECT_EQ(info_.GoogleAdvertisingId(), "38400000-8cf0-11bd-b23e-10b96e40000d");
  // The flag is the inverse of the Java one: limitAdTracking false means that tracking is enabled.
  // The log line below prints the Java flag, hence "False".
  EXPECT_EQ(info_.IsAdTrackingEnabled(), TriState::True);
  EXPECT_THAT(
      Messages(QLogger::LogLevel::Info),
      ::testing::Contains("DeviceInfoStavoAndroid AdvertisingID: 38400000-8cf0-11bd-b23e-10b96e40000d; LAT: False"));
}

// Installs a fetcher that only stores the callback object, which leaves the test in charge of when
// and from which thread the answers arrive. It then reads the facts while a second thread keeps
// replacing them.
TEST_F(DeviceInfoStavoAndroidTest, ReadsWhileThePlatformAnswersSeeAWholeAnswer) {
  // A shared pointer to a shared pointer: the nested lambdas hold the outer one by copy, so the
  // inner one they set is visible to the test.
  auto callback = std::make_shared<std::shared_ptr<stavo::JavaInstance>>();
  JavaRegistry::Shared().Define(stavo::kAdvertisingIdFetcherClass)->SetConstructor([callback](const JavaArgs&) {
    auto fetcher = stavo::MakeJavaInstance(stavo::kAdvertisingIdFetcherClass);
    fetcher->Members().SetMethod("requestAdvertisingId", [callback](const JavaArgs& args) {
      *callback = stavo::JavaArg<std::shared_ptr<stavo::JavaInstance>>(args, 0);
      return JavaValue();
    });
    return fetcher;
  });
  info_.Initialize();
  // Also shows that the request is made before Initialize returns. The thread below calls through
  // this pointer.
  ASSERT_NE(*callback, nullptr);
  EXPECT_EQ(info_.GoogleAdvertisingId(), "Unknown") << "until the platform answers";
  EXPECT_EQ(info_.IsAdTrackingEnabled(), TriState::False);

  // The thread takes its own copy of the pointer. Even passes send the limited answer and odd ones
  // the open answer, so the last pass, 199, leaves "open-id" with tracking not limited.
  std::thread platform([answer = *callback] {
    for (int i = 0; i < 200; ++i) {
      const bool limited = i % 2 == 0;
      answer->Members().Invoke("onResult",
                               {JavaValue(std::string(limited ? "limited-id" : "open-id")), JavaValue(limited)});
    }
  });
  for (int i = 0; i < 200; ++i) {
    // Which answer is current depends on timing, but the text must be one of the three in full,
    // not a mixture.
    EXPECT_THAT(*info_.GoogleAdvertisingId(), ::testing::AnyOf("Unknown", "limited-id", "open-id"));
    // The result is ignored because id and flag are read in separate calls and may belong to
    // different answers. The call is here to read the flag while the other thread writes.
    info_.IsAdTrackingEnabled();
  }
  // The final checks need the last answer to be in, and a thread must be joined before it is
  // destroyed.
  platform.join();
  EXPECT_EQ(info_.GoogleAdvertisingId(), "open-id");
  EXPECT_EQ(info_.IsAdTrackingEnabled(), TriState::True);
}

TEST_F(DeviceInfoStavoAndroidTest, AnUnwritableDataFolderFallsBackToTheInternalFilesFolder) {
  stavo::testing::TemporaryFolder internal;
  // Shared with the Java method below, so the test can change the folder later without installing
  // the method again.
  auto filesFolder = std::make_shared<std::string>(internal.Path().string());
  auto activity = std::get<std::shared_ptr<stavo::JavaInstance>>(
      JavaRegistry::Shared().Find(stavo::kJavaPlayerClass)->Statics().Read("currentActivity"));
  activity->Members().SetMethod("getFilesDir", [filesFolder](const JavaArgs&) {
    auto file = stavo::MakeJavaInstance("java.io.File");
    file->Members().SetMethod("getAbsolutePath", [filesFolder](const JavaArgs&) { return JavaValue(*filesFolder); });
    return JavaValue(file);
  });
  // With the folder removed, the device info cannot use it and has to ask the activity for its
  // files folder.
  std::filesystem::remove_all(stavo::Application::persistentDataPath());

  EXPECT_EQ(info_.PersistentDataPath(), internal.Path().string());
  // The files folder must be left without this file once the path has been chosen.
  EXPECT_FALSE(std::filesystem::exists(internal.Path() / "ec4b297d59178d25616a06de5d8aa5ed.txt"));
  EXPECT_THAT(Messages(QLogger::LogLevel::Info),
              ::testing::Contains("Using the internal file directory for DeviceInfo.PersistentDataPath: " +
                                  internal.Path().string()));

  *filesFolder = "";
  // With an empty answer from Java too, the engine's path is returned after all, with a warning,
  // so the caller does not get an empty path.
  EXPECT_EQ(info_.PersistentDataPath(), stavo::Application::persistentDataPath());
  EXPECT_THAT(Messages(QLogger::LogLevel::Warn),
              ::testing::Contains("getFilesDir().getAbsolutePath() return null or empty.  Using "
                                  "Application.persistentDataPath: " +
                                  stavo::Application::persistentDataPath()));
}

// Builds the whole chain that the lookup follows: the availability check, the client, its task,
// the await on that task, and finally getId on the awaited object.
TEST_F(DeviceInfoStavoAndroidTest, TheAppSetIdNeedsGooglePlayServices) {
  auto& registry = JavaRegistry::Shared();
  registry.Define("com.google.android.gms.common.GoogleApiAvailability")
      ->Statics()
      .SetMethod("getInstance", [](const JavaArgs&) {
        auto availability = stavo::MakeJavaInstance("com.google.android.gms.common.GoogleApiAvailability");
        availability->Members().SetMethod("isGooglePlayServicesAvailable",
                                          [](const JavaArgs&) { return JavaValue(0); });
        return JavaValue(availability);
      });
  registry.Define("com.google.android.gms.appset.AppSet")->Statics().SetMethod("getClient", [](const JavaArgs&) {
    auto client = stavo::MakeJavaInstance("com.google.android.gms.appset.AppSetIdClient");
    // The task only has to exist, since the await method installed below ignores its arguments.
    client->Members().SetMethod("getAppSetIdInfo",
                                [](const JavaArgs&) { return JavaValue(stavo::MakeJavaInstance("Task")); });
    return JavaValue(client);
  });
  registry.Define("com.google.android.gms.tasks.Tasks")->Statics().SetMethod("await", [](const JavaArgs&) {
    auto info = stavo::MakeJavaInstance("com.google.android.gms.appset.AppSetIdInfo");
    info->Members().SetMethod("getId", [](const JavaArgs&) { return JavaValue(std::string("app-set-1")); });
    return JavaValue(info);
  });
  EXPECT_EQ(info_.GoogleAppSetId(), "app-set-1");

  // Replaces just the await step; the rest of the chain stays in place. The exception becomes
  // "Unknown" and a warning, and the id read before is not reused.
  registry.Define("com.google.android.gms.tasks.Tasks")
      ->Statics()
      .SetThrowingMethod("await", "java.util.concurrent.ExecutionException: no app set");
  EXPECT_EQ(info_.GoogleAppSetId(), "Unknown");
  EXPECT_THAT(Messages(QLogger::LogLevel::Warn),
              ::testing::Contains("Exception while getting the App Set Id. Defaulting to UnknownValue"));
}

}  // namespace
}  // namespace Qalvi::Core::Platform::testing
