#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Services/CoreCompliance/PersonalData/PersonalDataAccessExceptions.h"
#include "Source/Framework/Services/CoreCompliance/PersonalData/TRVNPersonalDataAccessService.h"
#include "Source/Framework/Services/CoreCompliance/tests/CoreComplianceTestSupport.h"

namespace TovelGames::Framework::Services::CoreCompliance::Testing {
namespace {

using Core::ServiceBatch;
using Core::ServiceLocator;

class PersonalDataAccessServiceTest : public CoreComplianceTest {
 protected:
  // Loaded as core compliance loads it: into the container, which starts it at once.
  void Load() {
    service_ = std::make_shared<TRVNPersonalDataAccessService>();
    service_->OnServiceInitialized().Subscribe([this] { ++readyCount_; });
    ServiceLocator::Instance().LoadServices(ServiceBatch().Add<ITRVNPersonalDataAccessService>(service_));
  }

  std::optional<std::string> Text(std::string_view key) {
    auto data = service_->GetData(key);
    if (const auto* text = data.As<std::string>()) return *text;
    return std::nullopt;
  }

  Core::Testing::LogCapture logs_{&Core::Logging::Logger::Factory::Create<TRVNPersonalDataAccessService>()};
  std::shared_ptr<TRVNPersonalDataAccessService> service_;
  int readyCount_ = 0;
};

TEST_F(PersonalDataAccessServiceTest, WaitsForTheAppSetPluginThenIsReadyOnceWhateverItReports) {
  struct Case {
    const char* name;
    bool fails;
    const char* completion;
  };
  for (const Case& c : {Case{"loaded", false, "platform-vendor-id, with status: Success"},
                        Case{"failed", true, "platform-vendor-id, with status: Failure Failed with internal native "
                                             "exception. Please check logs."}}) {
    SCOPED_TRACE(c.name);
    ServiceLocator::Instance().Destroy();
    readyCount_ = 0;
    CreateSettingsContext();
    auto plugin = ScriptAppSetIdPlugin();
    Load();
    EXPECT_EQ(plugin->preLoads, 1);
    Host().RunFrames(3);
    EXPECT_EQ(readyCount_, 0) << "the poll goes on while the plug-in reports nothing";

    (c.fails ? plugin->failed : plugin->loaded) = true;
    ASSERT_TRUE(Host().RunUntil([this] { return readyCount_ > 0; }, 600));
    Host().RunFrames(30);
    EXPECT_EQ(readyCount_, 1);
    EXPECT_TRUE(Core::Testing::AnyLineContains(logs_.All(), c.completion));
  }
}

TEST_F(PersonalDataAccessServiceTest, APollThatEndsAfterTheServiceWasDroppedReachesNothing) {
  CreateSettingsContext();
  auto plugin = ScriptAppSetIdPlugin();
  Load();
  Host().RunFrames(2);
  ServiceLocator::Instance().Destroy();
  service_.reset();
  plugin->loaded = true;
  Host().RunFrames(10);
  EXPECT_EQ(readyCount_, 0);
}

TEST_F(PersonalDataAccessServiceTest, WithoutAppSetIdIsReadyWithinStartAndReadsTheSecureSettings) {
  PutSetting(TRVNCoreComplianceServiceConts::Context::KeyUseAppSetIDForVendorID, false);
  ScriptSecureSettingsAndroidId("secure-android-id");
  Load();
  EXPECT_EQ(readyCount_, 1);
  EXPECT_FALSE(service_->GetDataAccessProvider(DataAccessLinks::PlatformVendorIdKey)->HasInitializer());
  EXPECT_EQ(Text(DataAccessLinks::PlatformVendorIdKey), "secure-android-id");
}

TEST_F(PersonalDataAccessServiceTest, APluginThatCannotBeReachedStillMakesTheServiceReady) {
  CreateSettingsContext();
  stavo::JavaRegistry::Shared().Remove(Calls::AppSetIdPluginClass);
  stavo::ConsoleCapture console;
  Load();
  EXPECT_EQ(readyCount_, 1);
  EXPECT_TRUE(Core::Testing::AnyLineContains(logs_.All(), "with status: Failure Failed with system exception: "));
  EXPECT_TRUE(Core::Testing::AnyLineContains(console.Texts(), "AppSetID preload has failed: "));
}

TEST_F(PersonalDataAccessServiceTest, MissingContextOrWrongSettingKeepsTheAppSetIdInUse) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    const char* logged;
  };
  for (const Case& c : {Case{"no context", [] {}, "The context 'TRVNCoreComplianceService' is not defined."},
                        Case{"text value", [] { PutSetting(TRVNCoreComplianceServiceConts::Context::KeyUseAppSetIDForVendorID, std::string("no")); },
                             "AppSetId usage context has failed with an exception: "}}) {
    SCOPED_TRACE(c.name);
    ServiceLocator::Instance().Destroy();
    Core::Context::Destroy();
    logs_.Clear();
    c.arrange();
    ScriptAppSetIdPlugin()->loaded = true;
    Load();
    EXPECT_TRUE(service_->GetDataAccessProvider(DataAccessLinks::PlatformVendorIdKey)->HasInitializer());
    EXPECT_TRUE(Core::Testing::AnyLineContains(logs_.All(), c.logged));
  }
}

TEST_F(PersonalDataAccessServiceTest, ReadsEachIdentifierThroughTheLinks) {
  PutSetting(TRVNCoreComplianceServiceConts::Context::KeyUseAppSetIDForVendorID, true);
  ScriptAppSetIdPlugin()->loaded = true;
  ScriptAndroidId("android-id");
  ScriptAdvertisingId("ad-id", false);
  Load();
  const DataAccessLinks& links = service_->DataLinks();
  EXPECT_EQ(links.DeviceId(), "android-id");
  EXPECT_EQ(links.PlatformAdvertisingId(), "ad-id");
  EXPECT_EQ(links.PlatformVendorId(), "app-set-id");
  EXPECT_EQ(links.DefaultPlatformAdvertisingId, "00000000-0000-0000-0000-000000000000");

  ScriptAdvertisingId("ad-id", true);
  EXPECT_EQ(links.PlatformAdvertisingId(), "") << "limit-ad-tracking hides the id";
}

TEST_F(PersonalDataAccessServiceTest, FailedReadsGiveNoneOrEmptyTextAsEachIdentifierPromises) {
  CreateSettingsContext();
  stavo::JavaRegistry::Shared().Remove(Calls::UtilitiesClass);
  stavo::JavaRegistry::Shared().Remove(Calls::AdvertisingIdClientClass);
  auto plugin = ScriptAppSetIdPlugin();
  plugin->loaded = true;
  Load();
  EXPECT_EQ(service_->GetData(DataAccessLinks::DeviceIdKey).IsNull(), true) << "no utility plug-in";
  EXPECT_EQ(Text(DataAccessLinks::PlatformAdvertisingIdKey), "") << "no advertising-id client";

  plugin->id.reset();
  EXPECT_TRUE(service_->GetData(DataAccessLinks::PlatformVendorIdKey).IsNull());
  EXPECT_TRUE(Core::Testing::AnyLineContains(logs_.All(), "AppSetID query has failed with an unknown reason."));
  stavo::JavaRegistry::Shared().Find(Calls::AppSetIdPluginClass)->Statics().SetThrowingMethod("getScope", "java.lang.IllegalStateException: gone");
  EXPECT_EQ(Text(DataAccessLinks::PlatformVendorIdKey), "");
}

class FixedProvider final : public IPersonalDataAccessProvider {
 public:
  FixedProvider(std::string key, std::string data) : key_(std::move(key)), data_(std::move(data)) {}
  const std::string& Key() const override { return key_; }
  bool HasInitializer() const override { return false; }
  void Initialize(CompleteCallback) override {}
  sys::Object Data() override { return data_; }
  AccessAuthorizationResult IsAccessAuthorized() const override { return {true, std::nullopt}; }

 private:
  std::string key_;
  std::string data_;
};

TEST_F(PersonalDataAccessServiceTest, ProviderRegistryKeepsTheFirstProviderAndIgnoresEmptyKeys) {
  PutSetting(TRVNCoreComplianceServiceConts::Context::KeyUseAppSetIDForVendorID, false);
  Load();
  service_->AddDataAccessProvider(std::make_shared<FixedProvider>("custom", "first"));
  service_->AddDataAccessProvider(std::make_shared<FixedProvider>("custom", "second"));
  service_->AddDataAccessProvider(std::make_shared<FixedProvider>("", "empty"));
  service_->AddDataAccessProvider(nullptr);
  EXPECT_EQ(Text("custom"), "first");
  EXPECT_FALSE(service_->HasDataAccessProvider(""));
  EXPECT_TRUE(service_->GetData("unknown").IsNull());
  EXPECT_EQ(service_->GetDataAccessProvider(""), nullptr);

  service_->RemoveDataAccessProvider("custom");
  service_->RemoveDataAccessProvider("unknown");
  EXPECT_FALSE(service_->HasDataAccessProvider("custom"));
  EXPECT_TRUE(service_->HasDataAccessProvider(DataAccessLinks::DeviceIdKey));
}

TEST(PersonalDataAccessExceptionTest, NamesTheKeyAndTheRefusingCompliance) {
  PersonalDataAccessNotAuthorizedException error("device-id", "GDPR");
  EXPECT_STREQ(error.what(), "Access to Personal Data 'device-id' is not authorized by 'GDPR' compliance implementation.");
  EXPECT_EQ(error.PersonalDataKey(), "device-id");
  EXPECT_EQ(error.ComplianceName(), "GDPR");
}

}  // namespace
}  // namespace TovelGames::Framework::Services::CoreCompliance::Testing
