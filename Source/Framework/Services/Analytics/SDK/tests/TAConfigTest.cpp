/*
 * Pins the limits, defaults and derived values of TAConfig. The checked setters share one
 * parameterized test: each row carries a call, whether it is accepted and the exact error text,
 * and a refused call must leave all four checked fields as they were. The other tests cover the
 * defaults, the payload functions, the choice of endpoint, and the timezone and device texts,
 * which are read while scoped replacements of the clock and the system information are in force.
 */
#include "Source/Framework/Services/Analytics/SDK/TAConfig.h"

#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "Base/Exception.h"
#include "Source/Framework/Services/Analytics/SDK/Event.h"
#include "Source/Framework/Services/Analytics/SDK/tests/SdkTestSupport.h"

namespace TovelGames::Framework::Services::Analytics::SDK {
namespace {

// One row of the bounds table. The name becomes the suffix of the test's name, so it must be
// unique and made of letters, digits and underscores, hence Cooldown2_9. The message is compared
// only for refused values.
struct CheckedSetterCase {
  const char* name;
  std::function<void(TAConfig&)> set;
  bool accepted;
  const char* message;
};

class CheckedSetterTest : public ::testing::TestWithParam<CheckedSetterCase> {};

TEST_P(CheckedSetterTest, AcceptsTheBoundsAndRefusesWhatLiesOutside) {
  TAConfig config(true);
  const CheckedSetterCase& c = GetParam();
  if (c.accepted) {
    EXPECT_NO_THROW(c.set(config));
    return;
  }
  // Copied before the call, so a setter that stores first and checks afterwards is caught, as is
  // one that touches a neighbouring field.
  const int fps = config.WorkerThreadFpsFrequency;
  const int count = config.MaxBatchEventCountToSent;
  const int iterations = config.MaxIterationForPendingEventsOnDestroy;
  const float cooldown = config.MaxBatchEventCooldownInSeconds;
  try {
    c.set(config);
    // Reached only when the setter did not throw. An exception of another type passes the handler
    // below and fails the test through the framework.
    FAIL() << "no error";
  } catch (const sys::ArgumentOutOfRangeException& error) {
    EXPECT_EQ(error.Message(), c.message);
  }
  EXPECT_EQ(config.WorkerThreadFpsFrequency, fps);
  EXPECT_EQ(config.MaxBatchEventCountToSent, count);
  EXPECT_EQ(config.MaxIterationForPendingEventsOnDestroy, iterations);
  EXPECT_EQ(config.MaxBatchEventCooldownInSeconds, cooldown);
}

// The expected texts include the parameter suffix, so renaming the argument a setter reports
// breaks these tests as much as a changed limit does.
const char* const kFps =
    "Worker Thread FPS frequency should be between 60 and 240 (inclusive). (Parameter 'workerThreadFpsFrequency')";
const char* const kCount =
    "Max Batch Event Count to Sent should be between 1 and 50 (inclusive). (Parameter 'maxBatchEventCountToSent')";
const char* const kIterations =
    "Max Iteration For Pending Events On Destroy should be at least 1. (Parameter "
    "'maxIterationForPendingEventsOnDestroy')";
const char* const kCooldown =
    "Max batch event cooldown value should be at least 3.0f. (Parameter 'maxBatchEventCooldownInSeconds')";

// Each limit is tested from both sides, such as 59 refused and 60 accepted; iterations and
// cooldown have only a lower one. NaN has its own row because every ordered comparison with it is
// false: a check written as "value < 3" would let it through.
INSTANTIATE_TEST_SUITE_P(
    Bounds, CheckedSetterTest,
    ::testing::Values(
        CheckedSetterCase{"Fps59", [](TAConfig& c) { c.SetWorkerThreadFpsFrequency(59); }, false, kFps},
        CheckedSetterCase{"Fps60", [](TAConfig& c) { c.SetWorkerThreadFpsFrequency(60); }, true, ""},
        CheckedSetterCase{"Fps240", [](TAConfig& c) { c.SetWorkerThreadFpsFrequency(240); }, true, ""},
        CheckedSetterCase{"Fps241", [](TAConfig& c) { c.SetWorkerThreadFpsFrequency(241); }, false, kFps},
        CheckedSetterCase{"Count0", [](TAConfig& c) { c.SetMaxBatchEventCountToSent(0); }, false, kCount},
        CheckedSetterCase{"Count1", [](TAConfig& c) { c.SetMaxBatchEventCountToSent(1); }, true, ""},
        CheckedSetterCase{"Count50", [](TAConfig& c) { c.SetMaxBatchEventCountToSent(50); }, true, ""},
        CheckedSetterCase{"Count51", [](TAConfig& c) { c.SetMaxBatchEventCountToSent(51); }, false, kCount},
        CheckedSetterCase{"Iterations0", [](TAConfig& c) { c.SetMaxIterationForPendingEventsOnDestroy(0); }, false,
                          kIterations},
        CheckedSetterCase{"Iterations1", [](TAConfig& c) { c.SetMaxIterationForPendingEventsOnDestroy(1); }, true, ""},
        CheckedSetterCase{"Cooldown2_9", [](TAConfig& c) { c.SetMaxBatchEventCooldownInSeconds(2.9F); }, false,
                          kCooldown},
        CheckedSetterCase{
            "CooldownNaN",
            [](TAConfig& c) { c.SetMaxBatchEventCooldownInSeconds(std::numeric_limits<float>::quiet_NaN()); }, false,
            kCooldown},
        CheckedSetterCase{"Cooldown3", [](TAConfig& c) { c.SetMaxBatchEventCooldownInSeconds(3.0F); }, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TAConfigTest, StartsWithTheDocumentedDefaults) {
  const TAConfig config(false);
  EXPECT_EQ(config.Env, Enums::Environment::Production);
  EXPECT_EQ(config.BufferType, Enums::BufferType::Sync);
  // The defaults keep to the setters' ranges: 120 lies within 60 to 240 and 40 within 1 to 50,
  // while the cooldown of 3.0 is exactly the lowest accepted value.
  EXPECT_EQ(config.WorkerThreadFpsFrequency, 120);
  EXPECT_EQ(config.MaxBatchEventCountToSent, 40);
  EXPECT_EQ(config.MaxBatchEventCooldownInSeconds, 3.0F);
  EXPECT_EQ(config.MaxIterationForPendingEventsOnDestroy, 30);
  EXPECT_EQ(config.Http2PingTimeout, 10);
  EXPECT_EQ(config.IsSDKOnline(), "1");
  EXPECT_EQ(config.SDKVersion(), "4.15.0");
  EXPECT_FALSE(config.IDFA.has_value());
}

TEST(TAConfigTest, AddToPayloadKeepsTheFirstFunctionOfAKey) {
  TAConfig config(true);
  config.AddToPayload("variant_key", [] { return std::string("A"); });
  EXPECT_THROW(config.AddToPayload("variant_key", [] { return std::string("B"); }), sys::ArgumentException);
  ASSERT_EQ(config.PayloadAdditions.Size(), 1U);
  // The payload holds the function itself, which is called here. The answer "A" shows that the
  // refused second call did not replace it.
  EXPECT_EQ((*config.PayloadAdditions.Find("variant_key"))(), "A");
}

TEST(TAConfigTest, EndpointsFollowTheEnvironmentAndTheEvent) {
  TAConfig config(true);
  // The sandbox address ends in two slashes on purpose. Ordinary events get the address exactly as
  // given, but for the mapping endpoint the trailing slashes are trimmed before "/id-mapping" is
  // added, so both slashes shrink to one.
  config.SetAnalyticsUrls("https://prod.example.test/collect/", "https://sandbox.example.test/collect//");
  Event custom;
  custom.e = "c";
  custom.d = EventMap{};
  custom.d->Set("ev", std::string("id_mapping"));
  Event other = custom;
  other.d->Set("ev", std::string("level_end"));

  EXPECT_EQ(config.GetEventEndPoint(custom), "https://prod.example.test/collect/id-mapping");
  EXPECT_EQ(config.GetEventEndPoint(other), "https://prod.example.test/collect/");
  config.SetEnvironment(Enums::Environment::Sandbox);
  EXPECT_EQ(config.AnalyticsEndpoint(), "https://sandbox.example.test/collect//");
  EXPECT_EQ(config.AttributionEndPoint(), "https://sandbox.example.test/collect/id-mapping");
  // The automatic choice also overrides an environment set by hand: the config was on sandbox and
  // is expected back on production.
  config.SetEnvironmentAutomatically();
  EXPECT_EQ(config.AnalyticsEndpoint(), "https://prod.example.test/collect/");
}

TEST(TAConfigTest, TimezoneIsTheLocalOffsetAsSignedHoursMinutesSeconds) {
  struct Case {
    std::int64_t offsetSeconds;
    const char* text;
  };
  // The sign stands once in front and a positive offset has no plus. For example, 5 * 3600 + 1800
  // = 19800 seconds gives "05:30:00", and -34215 gives "-09:30:15", where minutes and seconds must
  // not carry a sign of their own.
  for (const Case c : {Case{-5 * 3600, "-05:00:00"}, Case{0, "00:00:00"}, Case{2 * 3600, "02:00:00"},
                       Case{5 * 3600 + 1800, "05:30:00"}, Case{-(9 * 3600 + 30 * 60 + 15), "-09:30:15"}}) {
    // Lives for one pass, so each offset is withdrawn before the next is set.
    Testing::ScopedWallClock clock(1'700'000'000, c.offsetSeconds);
    EXPECT_EQ(TAConfig::Timezone(), c.text) << c.offsetSeconds;
  }
}

TEST(TAConfigTest, DeviceAndOsComeFromTheSystemInformationProvider) {
  Testing::ScopedSystemInfo systemInfo;
  EXPECT_EQ(TAConfig::Device(), "Test Phone 7");
  EXPECT_EQ(TAConfig::OS(), "Linux Test OS 1.0");
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Analytics::SDK
