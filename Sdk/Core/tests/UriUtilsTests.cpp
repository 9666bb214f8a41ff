/*
 * Tests reading the query of an absolute URI into name and value pairs, and appending such pairs
 * to a URI. The two directions treat escapes alike: neither decodes nor encodes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Sdk/Core/Web/UriUtils.h"

namespace {

using Qalvi::Core::Util::QueryInfo;
namespace UriUtils = Qalvi::Core::Util::UriUtils;
using ::testing::ElementsAreArray;

TEST(UriUtils, GetQueryInfoListSplitsTheEscapedQuery) {
  const struct {
    std::optional<std::string> uri;
    // None means that the input is missing or not an absolute URI; an absolute URI without a query
    // gives an empty list. Surplus '?' and '=' at the ends are trimmed, so "=v" is the name "v"
    // and a bare "=" yields no pair.
    std::optional<std::vector<QueryInfo>> expected;
  } cases[] = {
      {"https://host/p?a=1&b;c=2=", std::vector<QueryInfo>{{"a", "1"}, {"b", ""}, {"c", "2"}}},
      {"https://host/p??x=%20y??#frag", std::vector<QueryInfo>{{"x", "%20y"}}},
      {"https://host/p?=v&&;k=", std::vector<QueryInfo>{{"v", ""}, {"k", ""}}},
      {"https://host/p?=&a=1", std::vector<QueryInfo>{{"a", "1"}}},
      {"https://host/p", std::vector<QueryInfo>{}},
      {"https://host/p?", std::vector<QueryInfo>{}},
      {"/relative?a=1", std::nullopt},
      {"host.com?a=1", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(UriUtils::GetQueryInfoList(c.uri), c.expected) << c.uri.value_or("none");
}

TEST(UriUtils, AddQueryInfoListAppendsThePairsUnescaped) {
  const std::vector<QueryInfo> pairs = {{"y", "2"}, {"z", std::nullopt}};
  const struct {
    std::optional<std::string> uri;
    // A pair without a value still gets its '='. The new pairs go before the fragment.
    std::optional<std::string> expected;
  } cases[] = {
      {"https://host/p?x=1", "https://host/p?x=1&y=2&z="},
      {"https://host/p", "https://host/p?y=2&z="},
      {"https://host/p?", "https://host/p?y=2&z="},
      {"https://host/p?x=1#top", "https://host/p?x=1&y=2&z=#top"},
      {std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(UriUtils::AddQueryInfoList(c.uri, pairs), c.expected) << c.uri.value_or("none");

  EXPECT_EQ(UriUtils::AddQueryInfoList(std::string("https://host/p?x=1"), {}), "https://host/p?x=1");
  // The caller must escape first: "c&d" goes in as it is, and its '&' would separate pairs when
  // read back.
  const std::vector<QueryInfo> raw = {{"a b", "c&d"}};
  EXPECT_EQ(UriUtils::AddQueryInfoList(std::string("https://h/"), raw), "https://h/?a b=c&d");
}

}  // namespace
