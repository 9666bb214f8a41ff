#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/AdSdk/NativePlatformHelperStandIn.h"
#include "Engine/Core/MachineFacts.h"
#include "Engine/Java/AndroidJavaClass.h"
#include "Engine/Java/AndroidJavaException.h"
#include "Engine/Java/AndroidJavaObject.h"
#include "Engine/Java/Catalogue/JavaCatalogue.h"
#include "Engine/Java/Catalogue/PlatformFacts.h"
#include "Engine/Storage/DurableFile.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/InstalledNativeAdSdk.h"
#include "Engine/Testing/ScopedVariable.h"

namespace stavo::testing {
namespace {

using OrderedJson = nlohmann::ordered_json;

class NativePlatformHelperTest : public EngineTest {
 protected:
  AndroidJavaObject Activity() const {
    return AndroidJavaClass(kJavaPlayerClass).GetStatic<AndroidJavaObject>("currentActivity");
  }
  std::optional<std::string> Call(std::string_view method) {
    return AndroidJavaClass(NativePlatformHelperStandIn::kClassName).CallStatic<std::optional<std::string>>(method, Activity());
  }
  std::filesystem::path StateFile() const {
    return folder_.Path() / "persistent" / NativePlatformHelperStandIn::kStateFileName;
  }
  static MachineFacts FactsWithModel(std::string model) {
    MachineFacts facts = Machine::ReadThisMachine();
    facts.deviceModel = std::move(model);
    return facts;
  }
};

TEST_F(NativePlatformHelperTest, DeviceInfoAnswersTheFifteenNativeFactsOfThisMachine) {
  const ScopedVariable all("LC_ALL", std::nullopt);
  const ScopedVariable lang("LANG", "de_DE.UTF-8");
  const ScopedMachineFacts facts(FactsWithModel("Desk 3"));
  const InstalledNativeAdSdk sdk;

  const OrderedJson info = OrderedJson::parse(Call("getDeviceInfo").value());

  std::vector<std::string> keys;
  for (const auto& [key, value] : info.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{
                      "device.idfa", "device.limitedAdTracking", "device.osVersion", "device.carrier",
                      "device.manufacturer", "device.model", "device.layoutSize", "device.locale", "geo.countryCode",
                      "user.gamelist", "device.connection", "device.os", "device.androidId", "device.userAgent",
                      "device.connectionSubTypeId"}));
  EXPECT_EQ(info["device.idfa"], std::string(kZeroedAdvertisingId));
  EXPECT_EQ(info["device.limitedAdTracking"], "restricted");
  EXPECT_EQ(info["device.osVersion"], PlatformReleaseVersion());
  EXPECT_EQ(info["device.model"], "Desk 3");
  EXPECT_EQ(info["device.locale"], "de_DE");
  EXPECT_EQ(info["geo.countryCode"], "DE");
  EXPECT_EQ(info["user.gamelist"], OrderedJson::object());
  EXPECT_EQ(info["device.connection"], "wifi");
  EXPECT_EQ(info["device.os"], "Android");
  EXPECT_EQ(info["device.androidId"], MachineAndroidId());
  EXPECT_EQ(info["device.userAgent"], "Dalvik/2.1.0 (Linux; U; Android " + PlatformReleaseVersion() + "; Desk 3)");
}

TEST_F(NativePlatformHelperTest, TheIdsKeptInTheStateFileWinOverTheMachinesAndABrokenFileIsWrittenAnew) {
  {
    const InstalledNativeAdSdk sdk;
    Call("getDeviceInfo");
  }
  const OrderedJson kept = OrderedJson::parse(ReadFileIfExists(StateFile()).value());
  EXPECT_EQ(kept, (OrderedJson{{"advertisingId", std::string(kZeroedAdvertisingId)}, {"androidId", MachineAndroidId()}}));

  ReplaceFileAtomically(StateFile(), R"({"advertisingId":"ad-1","androidId":"0123456789abcdef"})");
  {
    const InstalledNativeAdSdk sdk;
    const OrderedJson info = OrderedJson::parse(Call("getDeviceInfo").value());
    EXPECT_EQ(info["device.idfa"], "ad-1");
    EXPECT_EQ(info["device.androidId"], "0123456789abcdef");
  }

  ReplaceFileAtomically(StateFile(), "{not json");
  const InstalledNativeAdSdk sdk;
  EXPECT_EQ(OrderedJson::parse(Call("getDeviceInfo").value())["device.androidId"], MachineAndroidId());
  EXPECT_EQ(OrderedJson::parse(ReadFileIfExists(StateFile()).value()), kept);
}

TEST_F(NativePlatformHelperTest, TestsScriptTheAnswersAndJavaExceptionsAndEveryCallIsRecorded) {
  const InstalledNativeAdSdk sdk;
  auto& helper = sdk.Helper();
  AndroidJavaClass(NativePlatformHelperStandIn::kClassName).CallStatic("initialize", Activity());
  EXPECT_EQ(Call("getPendingCredits"), std::nullopt);

  helper.ScriptDeviceInfo(std::string("[1]"));
  helper.ScriptPendingCredits(std::string(R"({"credits":[]})"));
  EXPECT_EQ(Call("getDeviceInfo"), "[1]");
  EXPECT_EQ(Call("getPendingCredits"), R"({"credits":[]})");
  helper.ScriptDeviceInfo(JavaValue());
  EXPECT_EQ(Call("getDeviceInfo"), std::nullopt);

  helper.ThrowOnNextCall("getDeviceInfo", "java.lang.IllegalStateException: not ready");
  EXPECT_THROW(Call("getDeviceInfo"), AndroidJavaException);
  EXPECT_EQ(Call("getDeviceInfo"), std::nullopt);

  EXPECT_EQ(helper.CallTexts(), (std::vector<std::string>{
                                    "initialize(PlayerActivity)", "getPendingCredits(PlayerActivity)",
                                    "getDeviceInfo(PlayerActivity)", "getPendingCredits(PlayerActivity)",
                                    "getDeviceInfo(PlayerActivity)", "getDeviceInfo(PlayerActivity)",
                                    "getDeviceInfo(PlayerActivity)"}));
}

TEST_F(NativePlatformHelperTest, UnboundTheClassIsMissingFromTheRegistry) {
  const InstalledNativeAdSdk sdk({}, {.bound = false});
  EXPECT_THROW(AndroidJavaClass{NativePlatformHelperStandIn::kClassName}, AndroidJavaException);
}

}  // namespace
}  // namespace stavo::testing
