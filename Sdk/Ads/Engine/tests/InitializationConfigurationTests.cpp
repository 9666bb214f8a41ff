#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "Sdk/Ads/Engine/InitializationConfiguration.h"
#include "Sdk/Core/JsonUtil/PlainJson.h"

namespace Qalvi::QADE {
namespace {

using Core::Util::LooseMap;
using Core::Util::LooseMapPtr;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kSignature = "e4f1b7d0a2c6e8f3b5d7a9c1e3f5b7d9a1c3e5f7";

TEST(InitializationConfigurationTests, ReadsAnswerOnlyAValueOfExactlyTheAskedType) {
  auto values = std::make_shared<LooseMap>();
  values->Set("autoFlushInterval", sys::Object(std::int64_t{120}));
  values->Set("shouldReportEvents", sys::Object(false));
  values->Set("redirectorHost", sys::Object(std::string("r.example")));
  values->Set("none", sys::Object());
  const auto nested = std::make_shared<LooseMap>();
  values->Set("qade_mediator", sys::Object(nested));
  const InitializationConfiguration configuration("c", InitializationConfiguration::Implementation::Native, values);

  EXPECT_EQ(configuration.GetConfig<std::int32_t>("autoFlushInterval", 300), 300);
  EXPECT_EQ(configuration.GetConfig<std::int64_t>("autoFlushInterval", 300), 120);
  EXPECT_EQ(configuration.GetConfig<bool>("shouldReportEvents", true), false);
  EXPECT_EQ(configuration.GetConfig<std::string>("shouldReportEvents", "d"), "d");
  EXPECT_EQ(configuration.GetConfig<std::string>("redirectorHost", "d"), "r.example");
  EXPECT_EQ(configuration.GetConfig<std::string>("none", "d"), "d");
  EXPECT_EQ(configuration.GetConfig<std::string>("missing", "d"), "d");
  EXPECT_EQ(configuration.GetConfig<LooseMapPtr>("qade_mediator", nullptr), nested);

  const InitializationConfiguration withoutValues("c", InitializationConfiguration::Implementation::Native, nullptr);
  EXPECT_EQ(withoutValues.GetConfig<bool>("shouldReportEvents", true), true);
  const auto empty = InitializationConfiguration::GetEmptyNativeConfiguration();
  EXPECT_EQ(empty->Name(), "Native");
  EXPECT_EQ(empty->Type(), InitializationConfiguration::Implementation::Native);
  EXPECT_EQ(empty->GetConfig<std::int32_t>("autoFlushInterval", 300), 300);
  EXPECT_EQ(empty->ToString(), "name = Native type = Native Configurations = {}");
}

TEST(InitializationConfigurationTests,
     TheTestConfigurationCarriesTheSettingsCredentialsAndItsTextFormHidesTheSignature) {
  InitializationConfiguration::SetTestMediatorCredentials({"0123456789abcdef01234567", kSignature});
  const auto test = InitializationConfiguration::GetTestStavoQadeConfiguration();

  EXPECT_EQ(test->Name(), "TestConfig");
  EXPECT_EQ(test->Type(), InitializationConfiguration::Implementation::StavoQade);
  const LooseMapPtr mediator = test->GetConfig<LooseMapPtr>("qade_mediator", nullptr);
  ASSERT_NE(mediator, nullptr);
  EXPECT_EQ(Core::JsonUtil::PlainJson::Serialize(sys::Object(mediator), false),
            R"({"variant":"helium_android_testing","context":"{\"helium\":{\"app_id\":\"0123456789abcdef01234567\",)"
            R"(\"app_signature\":\")" +
                std::string(kSignature) +
                R"(\"},\"gam\":\"{}\",\"mopub\":\"{}\"}","mediator":"helium","enabled":true})");

  const std::string text = test->ToString();
  EXPECT_THAT(text, HasSubstr("name = TestConfig type = StavoQade Configurations = {\"qade_mediator\":"));
  EXPECT_LT(text.find("qade_mediator"), text.find("qade_network_init"));
  EXPECT_THAT(text, HasSubstr(R"("json":"{\"helium\":{\"fyber\":{\"enabled\":false}}}")"));
  EXPECT_THAT(text, HasSubstr(R"(\"app_id\":\"0123456789abcdef01234567\",\"app_signature\":\"[Redacted]\")"));
  EXPECT_THAT(text, Not(HasSubstr(kSignature)));
  InitializationConfiguration::SetTestMediatorCredentials({});
}

}  // namespace
}  // namespace Qalvi::QADE
