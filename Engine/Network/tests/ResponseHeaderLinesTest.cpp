/*
 * Feeds a redirect and the answer after it to ResponseHeaderLines, line by line, and checks what
 * remains.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Engine/Network/ResponseHeaderLines.h"

namespace stavo {
namespace {

std::vector<std::pair<std::string, std::string>> Entries(const WebHeaders& headers) {
  // Copied to a vector so that the comparison covers the order too.
  std::vector<std::pair<std::string, std::string>> entries;
  for (const auto& [name, value] : headers) entries.emplace_back(name, value);
  return entries;
}

TEST(ResponseHeaderLines, KeepsTheLastResponsesHeadersEachNameOnceWhateverItsCase) {
  ResponseHeaderLines response;
  for (const char* line : {"HTTP/1.1 302 Found\r\n", "Location: /next\r\n", "\r\n", "HTTP/1.1 200 OK\r\n",
                           "Set-Cookie: a=1\r\n", "  X-Id :  7 \r\n", "set-cookie: b=2\r\n", ": nameless\r\n",
                           "no colon\r\n", "X-Empty:\r\n", "x-empty: \r\n", "X-Id:\r\n", "\r\n"}) {
    response.Add(line);
  }
  EXPECT_EQ(response.StatusLine(), "HTTP/1.1 200 OK");
  // The second status line drops Location. Repeated cookies join under the first spelling, the
  // late empty X-Id leaves 7 unchanged, and lines without a name or colon add nothing.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Set-Cookie", "a=1, b=2"}, {"X-Id", "7"}, {"X-Empty", ""}};
  EXPECT_EQ(Entries(response.Headers()), expected);
}

}  // namespace
}  // namespace stavo
