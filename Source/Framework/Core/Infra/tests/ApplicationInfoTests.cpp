/*
 * Checks the application facts that come from the Java bridge and from the common context, with a
 * headless host running the engine side. The facts provider, the context and the Java registry are
 * shared by the whole process, so the fixture clears them around each test. Several tests change
 * one piece of that shared state first and then look at the value or error that comes out.
 */
#include <gtest/gtest.h>

#include "Engine/Host/HeadlessHost.h"
#include "Engine/Java/AndroidJavaObject.h"
#include "Engine/Java/Catalogue/JavaCatalogue.h"
#include "Engine/Java/JavaRegistry.h"
#include "Engine/Testing/ScopedVariable.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Errors/TVException.h"
#include "Source/Framework/Core/Infra/AndroidApplicationInfo.h"
#include "Source/Framework/Core/Infra/ApplicationInfo.h"

namespace TovelGames::Framework::Core::Infra {
namespace {

class ApplicationInfoTest : public ::testing::Test {
 protected:
  ApplicationInfoTest() : host_(stavo::testing::TestConfig(folder_.Path())) {
    Context::Destroy();
    ApplicationInfo::SetPlatformApplicationInfo(nullptr);
  }
  ~ApplicationInfoTest() override {
    // The provider and the context go first, because any Java reference they still held would show
    // up in the count below.
    ApplicationInfo::SetPlatformApplicationInfo(nullptr);
    Context::Destroy();
    // The count has to be read before Reset. The host is still alive here, since members are
    // destroyed after this body.
    EXPECT_EQ(stavo::JavaRegistry::Shared().LiveReferences(), 0);
    stavo::JavaRegistry::Shared().Reset();
  }

  // Declared before host_, which is built from its path; destruction runs in reverse, so the
  // folder outlives the host.
  stavo::testing::TemporaryFolder folder_;
  stavo::HeadlessHost host_;
};

TEST_F(ApplicationInfoTest, AndroidReadsLocaleAndBuildNumberThroughTheBridge) {
  // LC_ALL takes precedence over LANG, so it is cleared to let LANG decide. The encoding suffix is
  // dropped: "de_DE.UTF-8" reads as "de_DE".
  stavo::testing::ScopedVariable all("LC_ALL", std::nullopt);
  stavo::testing::ScopedVariable lang("LANG", "de_DE.UTF-8");
  EXPECT_EQ(ApplicationInfo::CurrentLocale(), "de_DE");
  EXPECT_EQ(ApplicationInfo::BuildNumber(), PLOVIX_TEST_BUILD_NUMBER);
  EXPECT_EQ(ApplicationInfo::Version(), "1.0.0");
  EXPECT_EQ(ApplicationInfo::BundleIdentifier(), "com.tovelgames.plovix");
  EXPECT_EQ(ApplicationInfo::Environment(), Environment::Production);
  EXPECT_EQ(ApplicationInfo::RunMode(), Mode::Production);
}

TEST_F(ApplicationInfoTest, LocaleFallsBackToEnUsWhenTheBridgeFails) {
  stavo::JavaRegistry::Shared().Define("java.util.Locale")->Statics().SetThrowingMethod(
      "getDefault", "java.lang.RuntimeException: no locale");
  EXPECT_EQ(AndroidApplicationInfo().CurrentLocale(), "en_US");
}

TEST_F(ApplicationInfoTest, MissingPackageInfoFailsConstructionWith60400001) {
  // With an empty currentActivity there is no way to the package info. The error surfaces at
  // BuildNumber, the first call that needs the facts.
  stavo::JavaRegistry::Shared().Find(stavo::kJavaPlayerClass)->Statics().SetField("currentActivity", std::monostate{});
  try {
    ApplicationInfo::BuildNumber();
    FAIL() << "expected a TVException";
  } catch (const TVException& exception) {
    EXPECT_EQ(exception.ErrorCode(), 60400001);
    EXPECT_NE(exception.Message().find("unable to obtain package info"), std::string::npos) << exception.Message();
  }
}

TEST_F(ApplicationInfoTest, ApplicationIdComesFromTheCommonContext) {
  // None before the context exists, so the value expected at the end can only come from the appid
  // entry put in between.
  EXPECT_EQ(ApplicationInfo::ApplicationId(), std::nullopt);
  Context::GetInstance().CreateContext("ctx/common");
  Context::GetInstance().PutData("ctx/common", "appid", sys::Object(std::string("app-7")));
  EXPECT_EQ(ApplicationInfo::ApplicationId(), "app-7");
}

TEST_F(ApplicationInfoTest, BadgeNumberReadsZeroAndIgnoresWrites) {
  ApplicationInfo::SetApplicationIconBadgeNumber(5);
  EXPECT_EQ(ApplicationInfo::ApplicationIconBadgeNumber(), 0);
}

}  // namespace
}  // namespace TovelGames::Framework::Core::Infra
