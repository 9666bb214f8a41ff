// Which shop links the client takes, the gateway and direct-authentication URLs it opens, and the
// masked form it logs; the platform layer over the engine's links and browser.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/DeepLinks.h"
#include "Engine/Testing/EngineTest.h"
#include "Sdk/Core/Web/HttpUtility.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Services/QWebStore/PlatformLayer.h"
#include "Source/Framework/Services/QWebStore/WebStoreLinks.h"

namespace TovelGames::Framework::Services::QWebStore {
namespace {

using Qalvi::Core::Util::HttpUtility::ParseQueryString;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Bare host names without scheme or port. The link on port 8443 below is therefore accepted by its
// host alone.
const std::vector<std::string> kHosts = {"shop.example.com", "pay.example.com"};

// A link passes when its scheme is https and its whole host equals a configured one, both compared
// without regard to case. Port, path and query play no part in the decision.
TEST(WebStoreLinks, TakesOnlyHttpsLinksOnAConfiguredHost) {
  struct Case {
    const char* url;
    bool valid;
  };
  // The refused rows each break one rule. A relative link and a link without a scheme have no
  // https to match. In "shop.example.com.evil.test" the configured name is only a prefix of the
  // host, and in the row with two "@" signs the shop's name belongs to the part before the host. A
  // search for the host as a substring would wrongly accept both.
  const Case cases[] = {
      {"https://shop.example.com/store-open/qapp?zt=1", true},
      {"HTTPS://Shop.Example.com/store-return/qapp", true},
      {"https://pay.example.com:8443/x", true},
      {"https://other.example.com/store-open/qapp", false},
      {"http://shop.example.com/store-open/qapp", false},
      {"plovix://shop.example.com/store-open/qapp", false},
      {"/store-open/qapp?zt=1", false},
      {"shop.example.com/store-open/qapp", false},
      {"https://shop.example.com.evil.test/", false},
      {"https://user@shop.example.com@evil.test/", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsDeepLinkValid(c.url, kHosts), c.valid) << c.url;
}

// The incoming link supplies the host and the redirect values, while GatewayValues supplies the
// seven fixed parameters, which come first. Path and port are replaced: ":8443/store-open/qapp"
// becomes "/connect/gateway". "other" is dropped because no list names it, and "meta" is listed
// but absent from the link, so no empty "meta=" appears.
TEST(WebStoreLinks, TheGatewayUrlHasTheShopsOrderNoPortAndTheRedirectNamesPresent) {
  const auto incoming = Qalvi::Core::Net::TryParseUri(
      "https://shop.example.com:8443/store-open/qapp?zt=-42&duuid=d-1&utm_source=fb&campaign=spring&other=x");
  ASSERT_TRUE(incoming);
  // The fields are filled by position: Qid, Locale, Currency, Country, TrackId, DeviceId,
  // Authorization. As all of them are texts, reordering the struct would still compile and
  // silently swap parameters.
  const GatewayValues values{"q-1", "en_US", "USD", "USA", "-42", "d-1", "JWT.abc"};
  const std::vector<std::string> configured = {"campaign"};
  EXPECT_EQ(BuildGatewayUrl(*incoming, values, ParseQueryString(incoming->query),
                            GetWhiteListedUrlRedirectParameters(configured)),
            "https://shop.example.com/connect/gateway?player_id=q-1&locale=en_US&currency=USD&country_of_purchase=USA"
            "&zt=-42&duuid=d-1&token=JWT.abc&utm_source=fb&campaign=spring");
  // The built-in names come first, then the configured ones in their given order. Duplicates are
  // kept, so {"a", "a"} yields four names.
  EXPECT_THAT(GetWhiteListedUrlRedirectParameters(std::vector<std::string>{"a", "a"}),
              ElementsAre("utm_source", "meta", "a", "a"));
}

// Each value holds characters with a meaning inside a query. Unescaped, "a&b=c" would split into
// two parameters and "1+1" would read back as "1 1".
TEST(WebStoreLinks, GatewayValuesReadBackUnchanged) {
  const auto incoming = Qalvi::Core::Net::TryParseUri("https://shop.example.com/store-open/qapp?meta=");
  ASSERT_TRUE(incoming);
  const GatewayValues values{"a&b=c", "de DE", "1+1", "100%", "Grüße", "x?y#z", "JWT.e/f+g=="};
  // Even with nothing configured, the built-in names "utm_source" and "meta" stay on the list,
  // which is why the link's "meta" gets through.
  const std::string url = BuildGatewayUrl(*incoming, values, ParseQueryString(incoming->query),
                                          GetWhiteListedUrlRedirectParameters({}));
  // The text handed over starts with the "?" itself. Without one in the URL, find gives npos and
  // substr throws, which fails the test.
  const auto query = ParseQueryString(url.substr(url.find('?')));
  EXPECT_EQ(query.Get("player_id"), values.Qid);
  EXPECT_EQ(query.Get("locale"), values.Locale);
  EXPECT_EQ(query.Get("currency"), values.Currency);
  EXPECT_EQ(query.Get("country_of_purchase"), values.Country);
  EXPECT_EQ(query.Get("zt"), values.TrackId);
  EXPECT_EQ(query.Get("duuid"), values.DeviceId);
  EXPECT_EQ(query.Get("token"), values.Authorization);
  EXPECT_EQ(query.Get("meta"), "") << "an empty redirect value is passed on";
}

TEST(WebStoreLinks, DirectAuthenticationUrlAndTheMaskedForms) {
  EXPECT_EQ(BuildDirectAuthUrl("https://shop.example.com", "offers", "JWT.abc"),
            "https://shop.example.com/connect/gateway?landing=offers&token=JWT.abc");
  struct Case {
    const char* url;
    const char* masked;
  };
  // Only the value of a query parameter named exactly "token" is replaced, up to the next "&" or
  // "#". "mytoken", a "token=" in the path and one in the fragment stay as they are, and an empty
  // value is masked as well.
  const Case cases[] = {
      {"https://s.example/g?landing=x&token=JWT.abc", "https://s.example/g?landing=x&token=***"},
      {"https://s.example/g?token=JWT.abc&zt=1", "https://s.example/g?token=***&zt=1"},
      {"https://s.example/g?mytoken=1&token=&t=2#token=frag", "https://s.example/g?mytoken=1&token=***&t=2#token=frag"},
      {"https://s.example/token=1", "https://s.example/token=1"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(MaskToken(c.url), c.masked) << c.url;
}

class StavoPlatformLayerTest : public stavo::testing::EngineTest {};

TEST_F(StavoPlatformLayerTest, HearsTheEnginesLinksOpensTheBrowserAndLogsNoToken) {
  auto opener = std::make_shared<stavo::RecordingUrlOpener>();
  stavo::EngineConfig config = Config();
  config.urlOpener = opener;
  // The launch URL is the link the client was started with; it is read through GetColdBootDeepLink
  // and does not show up among the links heard by the subscriber.
  config.launchUrl = "https://shop.example.com/store-open/qapp?zt=1&duuid=d";
  StartHost(std::move(config));
  StavoPlatformLayer layer;
  Core::Testing::LogCapture logs({&Core::Logging::Logger::Factory::Create("StavoPlatformLayer")});

  EXPECT_EQ(layer.GetColdBootDeepLink(), "https://shop.example.com/store-open/qapp?zt=1&duuid=d");
  std::vector<std::string> heard;
  layer.OnDeepLinkReceived.Subscribe(
      [&](const PlatformLayerDeepLinkReceivedEventArgs& args) { heard.push_back(args.Url); });
  // Links count only between Initialize and Dispose. This one comes too early and is not replayed
  // later, although the subscriber is already in place.
  stavo::DeepLinks::Inject("https://shop.example.com/before");
  layer.Initialize();
  stavo::DeepLinks::Inject("https://shop.example.com/store-return/qapp?token=secret-1");
  layer.OpenURL("https://shop.example.com/connect/gateway?zt=1&token=JWT.secret-2");
  layer.Dispose();
  stavo::DeepLinks::Inject("https://shop.example.com/after");

  // Masking concerns the log only: subscriber and browser both get the full token.
  EXPECT_THAT(heard, ElementsAre("https://shop.example.com/store-return/qapp?token=secret-1"));
  EXPECT_THAT(opener->OpenedUrls(), ElementsAre("https://shop.example.com/connect/gateway?zt=1&token=JWT.secret-2"));
  const std::vector<std::string> lines = logs.All();
  EXPECT_THAT(lines, Contains(HasSubstr("Opening the URL: https://shop.example.com/connect/gateway?zt=1&token=***")));
  // Both the incoming and the opened URL carry "secret" in their tokens, so one search covers both
  // directions.
  for (const std::string& line : lines) EXPECT_THAT(line, Not(HasSubstr("secret"))) << line;

  // A new layer still finds the launch link, so reading it does not use it up. It belongs to the
  // running host: after a start without one, there is none.
  EXPECT_EQ(StavoPlatformLayer().GetColdBootDeepLink(), "https://shop.example.com/store-open/qapp?zt=1&duuid=d");
  StartHost(Config());
  EXPECT_EQ(StavoPlatformLayer().GetColdBootDeepLink(), std::nullopt);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::QWebStore
