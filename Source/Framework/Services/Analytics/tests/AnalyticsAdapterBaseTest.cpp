#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Services/Analytics/Adapters/MockAnalyticsAdapter.h"

namespace TovelGames::Framework::Services::Analytics {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Opens the base's context reads to the tests.
class ReadingAdapter : public MockAnalyticsAdapter {
 public:
  using AbstractAnalyticsAdapter::SetConfigBoolFromContext;
  using AbstractAnalyticsAdapter::SetConfigFromContext;
  using MockAnalyticsAdapter::logger;
};

class AnalyticsAdapterBaseTest : public ::testing::Test {
 protected:
  AnalyticsAdapterBaseTest() {
    Core::Context::Destroy();
    auto& context = Core::Context::GetInstance();
    context.CreateContext("AnalyticsService");
    context.PutData("AnalyticsService", "ApplicationId", std::string("plovixa"));
    context.PutData("AnalyticsService", "Count", std::int32_t{30});
    context.PutData("AnalyticsService", "Nothing", sys::Object());
    context.PutData("AnalyticsService", "Flag", true);
  }
  ~AnalyticsAdapterBaseTest() override { Core::Context::Destroy(); }

  ReadingAdapter adapter_;
  Core::Testing::LogCapture log_{&adapter_.logger()};
};

struct TextReadCase {
  const char* name;
  const char* key;
  ConfigOptions options;
  bool answer;
  std::optional<std::string> stored;  // the target starts as "before"
  const char* error;                  // a part of the one error line, or none
};

TEST_F(AnalyticsAdapterBaseTest, ContextReadsStoreTypedValuesAndReportWhatIsWrong) {
  const TextReadCase cases[] = {
      {"a text", "ApplicationId", ConfigOptions::Required, true, "plovixa", nullptr},
      {"a missing optional key leaves the target", "Absent", ConfigOptions::None, true, "before", nullptr},
      {"a missing required key", "Absent", ConfigOptions::Required, false, "before",
       "The context does not contain mandatory property 'Absent'. Analytics Service will not be initialized."},
      {"another type", "Count", ConfigOptions::None, false, "before",
       "The context does not contain a valid Count. It should be type of System.String."},
      {"another type, nullable", "Count", ConfigOptions::Nullable, true, std::nullopt, nullptr},
      {"none, nullable", "Nothing", ConfigOptions::Nullable | ConfigOptions::Required, true, std::nullopt, nullptr},
      {"none without nullable", "Nothing", ConfigOptions::Required, false, "before", "a valid Nothing"},
  };
  for (const TextReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    log_.Clear();
    std::optional<std::string> target = "before";
    EXPECT_EQ(adapter_.SetConfigFromContext(target, c.key, c.options), c.answer);
    EXPECT_EQ(target, c.stored);
    if (c.error) {
      EXPECT_THAT(log_.Errors(), ElementsAre(HasSubstr(c.error)));
    } else {
      EXPECT_THAT(log_.Errors(), IsEmpty());
    }
  }
}

TEST_F(AnalyticsAdapterBaseTest, BoolReadsTakeOnlyABool) {
  std::optional<bool> flag;
  EXPECT_TRUE(adapter_.SetConfigBoolFromContext(flag, "Flag", ConfigOptions::None));
  EXPECT_EQ(flag, true);
  EXPECT_TRUE(adapter_.SetConfigBoolFromContext(flag, "Count", ConfigOptions::Nullable));
  EXPECT_EQ(flag, std::nullopt);
  flag = false;
  EXPECT_FALSE(adapter_.SetConfigBoolFromContext(flag, "ApplicationId", ConfigOptions::None));
  EXPECT_EQ(flag, false);
  EXPECT_THAT(log_.Errors(), ElementsAre(HasSubstr("The context does not contain a valid ApplicationId.")));
}

TEST(AnalyticsAdapterHelpersTest, OptionsAndCurrency) {
  EXPECT_TRUE(AbstractAnalyticsAdapter::IsOptionEnabled(ConfigOptions::None, ConfigOptions::None));
  EXPECT_FALSE(AbstractAnalyticsAdapter::IsOptionEnabled(ConfigOptions::Required,
                                                         ConfigOptions::Required | ConfigOptions::Nullable));
  EXPECT_TRUE(AbstractAnalyticsAdapter::IsOptionEnabled(ConfigOptions::Required | ConfigOptions::Nullable,
                                                        ConfigOptions::Nullable));

  AnalyticsStringMap euros;
  euros.Set("isoCurrencyCode", std::string("EUR"));
  AnalyticsStringMap other;
  other.Set("price", std::string("1.99"));
  EXPECT_EQ(AbstractAnalyticsAdapter::GetIsoCurrencyCode(euros), "EUR");
  EXPECT_EQ(AbstractAnalyticsAdapter::GetIsoCurrencyCode(other), "USD");
  EXPECT_EQ(AbstractAnalyticsAdapter::GetIsoCurrencyCode(std::nullopt), "USD");
}

TEST(MockAnalyticsAdapterTest, IsReadyAfterStartAndOnlyLogs) {
  MockAnalyticsAdapter adapter;
  EXPECT_EQ(adapter.GetImplementationId(), "Mock");
  EXPECT_FALSE(adapter.IsReady());
  EXPECT_FALSE(adapter.IsFullyiOS14Compliant());
  adapter.Start();
  EXPECT_TRUE(adapter.IsReady());
  EXPECT_TRUE(adapter.CreateServerRevenueEvent(199, std::nullopt).IsNull());
  EXPECT_EQ(adapter.GetService(), nullptr);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Analytics
