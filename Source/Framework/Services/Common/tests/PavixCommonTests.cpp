/*
 * Tests the app id lookup, token ages and headers, request data, the request's base address and
 * string validation. Most tests run a table of cases through one call and compare the result with
 * an optional, where none means no value or no error. The lookup test builds its own contexts, but
 * the request test changes the process-wide context and application info, so it must put both back
 * before it ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Infra/ApplicationInfo.h"
#include "Source/Framework/Core/Infra/DefaultApplicationInfo.h"
#include "Source/Framework/Core/Infra/Testing/EnvironmentApplicationInfo.h"
#include "Source/Framework/Core/Time/Stamp/TDateTime.h"
#include "Source/Framework/Services/Common/Pavix/PavixSettings.h"
#include "Source/Framework/Services/Common/Pavix/PavixTokens.h"
#include "Source/Framework/Services/Common/Pavix/TApiBase.h"
#include "Source/Framework/Services/Common/Pavix/Validation.h"

namespace TovelGames::Framework::Services::Common {
namespace {

// Answers with the id it was built with, or with none, so a test controls what the advertising
// side reports.
class FixedAdsFetcher : public Advertising::IAdsContextFetcher {
 public:
  explicit FixedAdsFetcher(std::optional<std::string> id) : id_(std::move(id)) {}
  std::optional<std::string> GetQADEAppId() const override { return id_; }

 private:
  std::optional<std::string> id_;
};

// Once the key is stored its trimmed text decides: "  app-1 \t" gives "app-1", while "" and "   "
// give none although the fetcher could offer "ads-id". The fetcher is asked for its id only when
// the key or the whole context is absent.
TEST(TPavixParamManagerTest, PavixContextWinsEvenWhenEmptyAndAdsIdFillsOnlyAMissingKey) {
  const FixedAdsFetcher ads("ads-id");
  struct Case {
    bool hasContext;
    std::optional<std::string> stored;  // none: key absent
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {true, "  app-1 \t", "app-1"},
      {true, "", std::nullopt},
      {true, "   ", std::nullopt},
      {true, std::nullopt, "ads-id"},
      {false, std::nullopt, "ads-id"},
  };
  for (const Case& c : cases) {
    // A new context for each case, so an id stored by an earlier row cannot answer for a row whose
    // key is absent.
    Core::Context context;
    if (c.hasContext) context.CreateContext("ctx/pavix");
    if (c.stored) context.PutData("ctx/pavix", "QalviAppId", sys::Object(*c.stored));
    EXPECT_EQ(TPavixParamManager::GetQAppId(context, &ads), c.expected) << c.stored.value_or("<absent>");
  }
  // With neither a stored id nor a fetcher the lookup gives none instead of failing.
  EXPECT_EQ(TPavixParamManager::GetQAppId(Core::Context(), nullptr), std::nullopt);
}

TEST(PavixTokensTest, LifetimeCountsFromReceiptAndEachTokenHasItsScheme) {
  // Backdates the receipt time, so that a token's age can be tested without waiting.
  const auto receivedAgo = [](double seconds) {
    return Core::Time::TDateTime::UtcNow().Subtract(sys::TimeSpan::FromSeconds(seconds));
  };
  // The ages bracket the lifetime: at 86000 seconds another 300 still fit, at 86200 they no longer
  // do although the token is valid, and at 86500 it has expired.
  const QJwtToken young("abc", receivedAgo(86000));
  EXPECT_FALSE(young.WillExpireWithin(300));
  EXPECT_FALSE(young.IsExpired());

  const TJwtToken old("abc", receivedAgo(86200));
  EXPECT_TRUE(old.WillExpireWithin(300));
  EXPECT_FALSE(old.IsExpired());
  EXPECT_TRUE(TJwtToken("abc", receivedAgo(86500)).IsExpired());

  EXPECT_EQ(old.GetAuthorizationHeaderValue(), "Bearer abc");
  EXPECT_EQ(young.GetAuthorizationHeaderValue(), "JWT.abc");
}

// An empty text counts as missing just as none does, and the check stops at the first gap: the row
// lacking user id, platform and SDK version reports only the user id. The last constructor
// argument may be none without failing the check.
TEST(TApiBaseRequestDataTest, ReportsTheFirstMissingTextInOrder) {
  struct Case {
    TApiBaseRequestData data;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {TApiBaseRequestData("a", "1", "u", "android", "1.6.0", std::nullopt), std::nullopt},
      {TApiBaseRequestData(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt),
       "App Id is missing"},
      {TApiBaseRequestData("a", "", "u", "android", "1.6.0", std::nullopt), "App Version is missing"},
      {TApiBaseRequestData("a", "1", std::nullopt, "", "", std::nullopt), "User Id is missing"},
      {TApiBaseRequestData("a", "1", "u", "", "1.6.0", std::nullopt), "Platform is missing"},
      {TApiBaseRequestData("a", "1", "u", "android", std::nullopt, std::nullopt), "SDK Version is missing"},
  };
  for (const Case& c : cases) {
    // Starts unset for each case, so the valid row also proves that success leaves no message
    // behind.
    std::optional<std::string> message;
    EXPECT_EQ(c.data.Validate(message), !c.expected.has_value());
    EXPECT_EQ(message, c.expected);
  }
}

TEST(TApiBaseRequestDataTest, BodyCarriesEveryMemberWithNullsForUnsetTexts) {
  const TApiBaseRequestData data("a", "1", "u", "android", "1.6.0", std::nullopt);
  // The ordered JSON type keeps members as they were written, so comparing the dumps checks their
  // order as well as their values.
  const auto json = nlohmann::ordered_json::parse(data.ToJson().value());
  EXPECT_EQ(json.dump(), nlohmann::ordered_json({{"requestTimestamp", data.RequestTimestamp},
                                                 {"header", nullptr},
                                                 {"appId", "a"},
                                                 {"appVersion", "1"},
                                                 {"userId", "u"},
                                                 {"platform", "android"},
                                                 {"segments", nullptr},
                                                 {"sdkVersion", "1.6.0"}})
                             .dump());
  // The body comparison takes the timestamp from the data itself and would accept any value, so
  // this lower bound rules out one left at zero.
  EXPECT_GT(data.RequestTimestamp, 1'600'000'000);
}

using EnvironmentInfo = Core::Infra::Testing::EnvironmentApplicationInfo;

// Supplies just the path; the base address and the timeout under test come from TApiBaseRequest.
class ProxyRequest : public TApiBaseRequest {
 public:
  std::string UrlPath() const override { return "/x"; }
};

TEST(TApiBaseRequestTest, OnlyStagingAndProductionHaveTheProxyHostWhichIsASetting) {
  using Core::Infra::Environment;
  struct Case {
    Environment environment;
    bool hasHost;
  };
  for (const Case c : {Case{Environment::Unknown, false}, Case{Environment::Development, false},
                       Case{Environment::Test, false}, Case{Environment::Staging, true},
                       Case{Environment::Production, true}}) {
    // Replaces the process-wide application info, which the base address depends on; a new request
    // is then built for each environment.
    Core::Infra::ApplicationInfo::SetPlatformApplicationInfo(std::make_unique<EnvironmentInfo>(c.environment));
    EXPECT_EQ(ProxyRequest().BaseUrl().empty(), !c.hasHost) << static_cast<int>(c.environment);
  }
  // Production, the last row, is still installed here, so this shows the stored setting being used
  // as the base address in an environment that has a host. Url() then joins it with "/x".
  Core::Context::GetInstance().CreateContext("ctx/pavix");
  Core::Context::GetInstance().PutData("ctx/pavix", "TApiBaseUrl", sys::Object(std::string("http://127.0.0.1:9")));
  EXPECT_EQ(ProxyRequest().Url(), "http://127.0.0.1:9/x");
  EXPECT_EQ(ProxyRequest().Timeout(), 20.0F);
  // Tests in the same process share both objects, so the context is dropped and the default
  // application info restored. The checks above are non-fatal, so a failed one still reaches these
  // lines.
  Core::Context::Destroy();
  Core::Infra::ApplicationInfo::SetPlatformApplicationInfo(std::make_unique<Core::Infra::DefaultApplicationInfo>());
}

TEST(ValidationHelperTest, NoneAlwaysFailsAndEmptyFailsUnlessAllowed) {
  EXPECT_NO_THROW(ValidationHelper::ValidateString("", "Name", true));
  EXPECT_NO_THROW(ValidationHelper::ValidateString("x", "Name", false));
  EXPECT_THROW(ValidationHelper::ValidateString("", "Name", false), ValidationException);
  // Caught by hand because the field name and the message are checked too, which EXPECT_THROW
  // alone would not do. None is refused even though the last argument allows an empty text.
  try {
    ValidationHelper::ValidateString(std::nullopt, "Name", true);
    // Reached only when nothing was thrown, which would otherwise let the test pass without
    // checking anything.
    FAIL();
  } catch (const ValidationException& e) {
    EXPECT_EQ(e.FieldName(), "Name");
    EXPECT_STREQ(e.what(), "Name value is mandatory. But non-provided.");
  }
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Common
