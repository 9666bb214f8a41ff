#include <gtest/gtest.h>

#include "Base/Exception.h"
#include "Engine/Testing/EngineTest.h"
#include "Sdk/Core/QLogger/Testing/LogCapture.h"
#include "Sdk/Services/Common/Settings/ServicesSettings.h"

namespace Qalvi::Qdk::Services::Common {
namespace {

using ::Qalvi::Core::QLogger::testing::LogCapture;

constexpr const char* kMismatch = "does not match";

// The engine hosts the logger's console.
using ServicesSettingsTest = stavo::testing::EngineTest;

TEST_F(ServicesSettingsTest, AnAppIdAloneBuildsProductionSettings) {
  const ServicesSettings settings = ServicesSettings::Builder().QalviAppId("app").Build();
  EXPECT_EQ(settings.QalviAppId(), "app");
  EXPECT_EQ(settings.QalviServiceUrl(), ServicesSettings::QalviServicesUrls().at(QalviServicesEnvironment::Production));
  EXPECT_EQ(settings.ServiceTimeoutTimeSpan(), sys::TimeSpan::FromSeconds(10));
  EXPECT_EQ(settings.MinimumCompressionLength(), 512u);
  EXPECT_EQ(settings.QalviServicesEnvironment(), QalviServicesEnvironment::Production);
  EXPECT_FALSE(settings.AllowNullHttpResponses());
  for (const auto& [environment, url] : ServicesSettings::QalviServicesUrls()) {
    EXPECT_TRUE(url.starts_with("https://") && url.ends_with("/")) << url;
  }
}

TEST_F(ServicesSettingsTest, AUrlOtherThanTheEnvironmentsIsKeptAndWarnedAboutUnlessAllowed) {
  struct Case {
    QalviServicesEnvironment environment;
    std::optional<std::string> url;
    bool allowCustom;
    bool warns;
  };
  const std::string accelerator = ServicesSettings::QalviServicesUrls().at(QalviServicesEnvironment::GlobalAccelerator);
  const Case cases[] = {
      {QalviServicesEnvironment::GlobalAccelerator, std::nullopt, false, false},
      {QalviServicesEnvironment::GlobalAccelerator, accelerator, false, false},
      {QalviServicesEnvironment::Production, "http://127.0.0.1:8080/", false, true},
      {QalviServicesEnvironment::Production, "http://127.0.0.1:8080/", true, false},
  };
  for (const Case& c : cases) {
    LogCapture log;
    const ServicesSettings settings = ServicesSettings::Builder()
                                          .QalviAppId("app")
                                          .QalviServicesEnvironment(c.environment)
                                          .QalviServiceUrl(c.url)
                                          .AllowCustomServiceUrl(c.allowCustom)
                                          .Build();
    EXPECT_EQ(settings.QalviServiceUrl(), c.url.value_or(accelerator));
    const auto warnings = log.Containing(kMismatch);
    ASSERT_EQ(warnings.size(), c.warns ? 1u : 0u) << c.url.value_or("none");
    if (c.warns) {
      EXPECT_EQ(warnings[0].message,
                "ServiceSettings.Build(): QalviServiceUrl=http://127.0.0.1:8080/ does not match Production.");
    }
  }
}

TEST_F(ServicesSettingsTest, ACopyKeepsEverythingButTheAcceptanceOfEmptyAnswers) {
  const ServicesSettings original = ServicesSettings::Builder()
                                        .QalviAppId("app")
                                        .QalviServiceUrl("http://127.0.0.1:1/")
                                        .AllowCustomServiceUrl(true)
                                        .ServiceTimeoutTimeSpan(sys::TimeSpan::FromSeconds(30))
                                        .MinimumCompressionLength(std::nullopt)
                                        .AllowNullHttpResponses(true)
                                        .QalviExternalServiceUrl("http://127.0.0.1:2/")
                                        .Build();
  const ServicesSettings copy = ServicesSettings::Builder(original).AllowCustomServiceUrl(true).Build();
  EXPECT_EQ(copy.QalviServiceUrl(), "http://127.0.0.1:1/");
  EXPECT_EQ(copy.ServiceTimeoutTimeSpan(), sys::TimeSpan::FromSeconds(30));
  EXPECT_EQ(copy.MinimumCompressionLength(), std::nullopt);
  EXPECT_EQ(copy.QalviExternalServiceUrl(), "http://127.0.0.1:2/");
  EXPECT_FALSE(copy.AllowNullHttpResponses());
}

TEST_F(ServicesSettingsTest, MissingAppIdAndNegativeTimeOutAreReportedButBuilt) {
  LogCapture log;
  const ServicesSettings settings =
      ServicesSettings::Builder().ServiceTimeoutTimeSpan(sys::TimeSpan::FromSeconds(-1)).Build();
  EXPECT_FALSE(settings.QalviAppId().has_value());
  EXPECT_EQ(log.Containing("ServicesSettings.QalviAppId").size(), 1u);
  EXPECT_EQ(log.Containing("ServiceTimeoutTimeSpan is negative.").size(), 1u);
  EXPECT_THROW(ServicesSettings::Builder().QalviServicesEnvironment(static_cast<QalviServicesEnvironment>(9)).Build(),
               sys::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Qalvi::Qdk::Services::Common
