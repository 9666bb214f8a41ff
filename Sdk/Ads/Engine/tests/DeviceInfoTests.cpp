/*
 * Checks how device facts become the ordered dictionary that goes into a request. A scripted JSON
 * text takes the place of the native answer, Gather reads it together with the engine's own facts,
 * and AsDictionary converts names and values to the server's form. Tests of a single conversion
 * set a field directly and skip Gather. The wall clock and the client parameters are process-wide,
 * so the fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Base/DateTime.h"
#include "Engine/Host/Screen.h"
#include "Engine/Testing/EngineTest.h"
#include "Sdk/Ads/Engine/AdsRunnerBase.h"
#include "Sdk/Ads/Engine/ClientParameters.h"
#include "Sdk/Ads/Engine/DeviceInfo.h"
#include "Sdk/Core/JsonUtil/PlainJson.h"

namespace Qalvi::QADE {
namespace {

using Texts = std::vector<std::string>;

// Replaces only the source of the native JSON, so the real Gather and AsDictionary are what run.
// An empty optional plays the part of a missing native answer.
class ScriptedDeviceInfo : public DeviceInfo {
 public:
  explicit ScriptedDeviceInfo(std::optional<std::string> nativeJson) : nativeJson_(std::move(nativeJson)) {}
  Text GetNativeDeviceInfoJson() override { return nativeJson_; }

 private:
  std::optional<std::string> nativeJson_;
};

class DeviceInfoTest : public stavo::testing::EngineTest {
 protected:
  ~DeviceInfoTest() override {
    // Both are static state: an overridden clock or a set version would otherwise carry over into
    // later tests.
    sys::WallClock::Reset();
    ClientParameters::Instance().SdkVersion.reset();
  }

  // Lists the keys in the map's iteration order, which lets a plain vector comparison check the
  // order of the request as well as its content.
  static Texts Keys(const Core::Util::LooseMap& dict) {
    Texts keys;
    for (const auto& [key, value] : dict) keys.push_back(key);
    return keys;
  }
  static std::string Json(const Core::Util::LooseMapPtr& dict) { return Core::JsonUtil::PlainJson::Serialize(dict, false); }
};

// The keys are deliberately not in request order, and the values cover the edge cases: a number
// where text is sent (13 becomes "13"), an empty string, an explicit null, a nested object and a
// key the request does not know, which is dropped.
constexpr const char* kNativeAnswer = R"({
  "device.idfa": "ad-1", "device.limitedAdTracking": "restricted", "device.osVersion": 13,
  "device.carrier": "", "device.manufacturer": "Stavo", "device.model": "Desk", "device.layoutSize": "normal",
  "device.locale": "de_DE", "geo.countryCode": "DE", "user.gamelist": {"a": [1]}, "device.connection": "wifi",
  "device.os": "Android", "device.androidId": "0123456789abcdef", "device.userAgent": null,
  "device.connectionSubTypeId": "0", "device.unknown": "x"})";

TEST_F(DeviceInfoTest, TheRequestFormCarriesTheEngineFactsThenTheNativeOnesInItsFixedOrder) {
  ClientParameters::Instance().SdkVersion = "13.0.0";
  const std::int64_t now = sys::WallClock::UtcNowTicks();
  // Freezes the clock at the moment just read and sets the offset to 330 * 60 = 19,800 seconds,
  // which the request carries as 330 minutes in "client.utcOffset".
  sys::WallClock::Override([now] { return now; }, [](std::int64_t) { return sys::TimeSpan::FromSeconds(330 * 60); });
  ScriptedDeviceInfo info(kNativeAnswer);
  info.Gather();
  const auto dict = info.AsDictionary();

  EXPECT_EQ(Keys(*dict), (Texts{"device.carrier", "client.mediator", "client.type", "client.version",
                                "device.connection", "geo.countryCode", "device.layoutSize", "device.locale",
                                "device.manufacturer", "device.model", "device.os", "device.osVersion",
                                "device.screenDensity", "device.screenResolution", "client.utcOffset", "user.gamelist",
                                "clientStorage", "device.limitedAdTracking", "device.idfa", "device.androidId",
                                "device.userAgent", "device.connectionSubTypeId"}));
  // Resolution and density depend on the host, so the expected text is built from the same engine
  // calls instead of fixed numbers.
  const stavo::Resolution current = stavo::Screen::currentResolution();
  const std::string resolution = std::to_string(current.width) + "x" + std::to_string(current.height);
  // The serialized form also pins the types: "restricted" arrives as the number 1, the version as
  // a string, and the empty carrier and null user agent stay distinct.
  EXPECT_EQ(Json(dict),
            R"({"device.carrier":"","client.mediator":"helium","client.type":"MobileNative","client.version":"13.0.0",)"
            R"("device.connection":"wifi","geo.countryCode":"DE","device.layoutSize":"normal","device.locale":"de_DE",)"
            R"("device.manufacturer":"Stavo","device.model":"Desk","device.os":"Android","device.osVersion":"13",)"
            R"("device.screenDensity":)" +
                Core::JsonUtil::PlainJson::Serialize(stavo::Screen::dpi(), false) +
                R"(,"device.screenResolution":")" + resolution +
                R"(","client.utcOffset":330,"user.gamelist":{"a":[1]},"clientStorage":{},)"
                R"("device.limitedAdTracking":1,"device.idfa":"ad-1","device.androidId":"0123456789abcdef",)"
                R"("device.userAgent":null,"device.connectionSubTypeId":"0"})");
}

TEST_F(DeviceInfoTest, WithoutANativeObjectEveryNativeFactIsNullAndTheTwoIdsAreLeftOut) {
  // No answer, valid JSON that is not an object, and text that is not JSON must all give the same
  // result.
  for (const std::optional<std::string>& answer : {std::optional<std::string>(), std::optional<std::string>("[1]"),
                                                  std::optional<std::string>("not json")}) {
    ScriptedDeviceInfo info(answer);
    info.Gather();
    const auto dict = info.AsDictionary();
    // The full form has 22 keys; without the two ids 20 remain. The other native keys stay in the
    // dictionary.
    EXPECT_EQ(dict->Size(), 20U) << answer.value_or("none");
    EXPECT_FALSE(dict->Contains("device.idfa"));
    EXPECT_FALSE(dict->Contains("device.androidId"));
    // Tracking is the exception among the native facts: its missing value is sent as "unknown",
    // not as null.
    EXPECT_EQ(*dict->Find("device.limitedAdTracking")->As<std::string>(), "unknown");
    for (const char* key : {"device.carrier", "device.model", "user.gamelist", "device.connectionSubTypeId"}) {
      EXPECT_TRUE(dict->Find(key)->IsNull()) << key;
    }
    // The placeholder appears because this test sets no SdkVersion.
    EXPECT_EQ(*dict->Find("client.version")->As<std::string>(), "NOT_SET");
  }
}

TEST_F(DeviceInfoTest, TrackingStatesAndMediatorNamesTakeTheServersForms) {
  struct Case {
    std::optional<std::string> tracking;
    std::string expected;
  };
  // Upper and lower case make no difference. The expected texts are serialized JSON, so "1" means
  // a number while the escaped quotes around unknown mean a string.
  for (const auto& test : {Case{"Authorized", "0"}, Case{"RESTRICTED", "1"}, Case{"denied", "1"},
                           Case{"notDetermined", "\"unknown\""}, Case{std::nullopt, "\"unknown\""}}) {
    DeviceInfo info;
    info.LimitedAdTracking = test.tracking;
    EXPECT_EQ(Core::JsonUtil::PlainJson::Serialize(*info.AsDictionary()->Find("device.limitedAdTracking"), false),
              test.expected)
        << test.tracking.value_or("none");
  }
  // Any spelling of chartboost by case is sent as "helium"; another name such as "admob" goes
  // through unchanged.
  for (const auto& [mediator, sent] : {std::pair<std::string, std::string>{"ChartBoost", "helium"},
                                       {"chartboost", "helium"}, {"admob", "admob"}}) {
    DeviceInfo info;
    info.Mediator = mediator;
    EXPECT_EQ(*info.AsDictionary()->Find("client.mediator")->As<std::string>(), sent);
  }
}

TEST_F(DeviceInfoTest, TheDefaultMediatorIsNamedAfterTheRunnerBasesDefaultType) {
  AdsRunnerBase::DefaultMediatorType = QADEConstants::Mediator::helium;
  ScriptedDeviceInfo info(std::nullopt);
  info.Gather();
  // Two conversions cancel out here: Gather names the helium type "chartboost", and AsDictionary
  // turns that name back into "helium" for the server.
  EXPECT_EQ(info.Mediator, "chartboost");
  EXPECT_EQ(*info.AsDictionary()->Find("client.mediator")->As<std::string>(), "helium");
}

}  // namespace
}  // namespace Qalvi::QADE
