// Absolute URIs taken apart, and query values escaped by the engine read back unchanged by the query
// parser.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Engine/Core/UrlEscape.h"
#include "Sdk/Core/Net/UriParts.h"
#include "Sdk/Core/Web/HttpUtility.h"

namespace Qalvi::Core::Net {
namespace {

TEST(UriParts, TakesAnAbsoluteUriApart) {
  struct Case {
    const char* text;
    const char* scheme;
    const char* host;
    std::optional<int> port;
    const char* path;
    const char* query;
  };
  const Case cases[] = {
      {"https://shop.example.com/store-open/app?zt=1&duuid=x#top", "https", "shop.example.com", std::nullopt,
       "/store-open/app", "?zt=1&duuid=x"},
      {"HTTPS://Shop.Example.COM:8443", "https", "shop.example.com", 8443, "/", ""},
      {"https://user:secret@host:/a?", "https", "host", std::nullopt, "/a", "?"},
      {"http://[::1]:80/x", "http", "[::1]", 80, "/x", ""},
      {"myapp://host?q", "myapp", "host", std::nullopt, "/", "?q"},
      {"mailto:a@example.com?subject=x", "mailto", "", std::nullopt, "a@example.com", "?subject=x"},
  };
  for (const Case& c : cases) {
    const auto parts = TryParseUri(c.text);
    ASSERT_TRUE(parts) << c.text;
    EXPECT_EQ(parts->scheme, c.scheme) << c.text;
    EXPECT_EQ(parts->host, c.host) << c.text;
    EXPECT_EQ(parts->port, c.port) << c.text;
    EXPECT_EQ(parts->path, c.path) << c.text;
    EXPECT_EQ(parts->query, c.query) << c.text;
  }
}

TEST(UriParts, ATextThatIsNotAnAbsoluteUriHasNoParts) {
  for (const char* text : {"", "/store-open/app?zt=1", "shop.example.com/a", "https://", "https://:443/",
                           "https://host:port/", "https://host:65536/", "https://[::1/", "https://a b/",
                           "1https://host/"}) {
    EXPECT_FALSE(TryParseUri(text)) << text;
  }
}

TEST(UriParts, EscapedQueryValuesReadBackUnchanged) {
  const std::string values[] = {"a&b=c", "1+1=2", "100%", "%41", "two words", "Grüße, 世界", "JWT.eyJ/x+y=="};
  for (const std::string& value : values) {
    const auto query = Util::HttpUtility::ParseQueryString("?v=" + stavo::EscapeUrlValue(value) + "&w=1");
    EXPECT_EQ(query.Get("v"), value);
    EXPECT_EQ(query.Get("w"), "1") << value;
  }
}

}  // namespace
}  // namespace Qalvi::Core::Net
