#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "Engine/Core/Console.h"
#include "Source/Framework/Core/Network/UnifiedRest/URApiUtils.h"
#include "Source/Framework/Core/Network/tests/RestTesting/UnifiedRestFixtures.h"

namespace TovelGames::Framework::Core::Network {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;
using Testing::ChannelRequest;

// A request whose template and marks each case states.
class TemplateRequest : public URBaseRequest {
 public:
  std::string url;
  std::vector<URRequestProperty> marks;

  std::string BaseUrl() const override { return url; }
  std::string UrlPath() const override { return ""; }
  std::vector<URRequestProperty> MarkedProperties() const override { return marks; }
};

std::variant<std::string, URUrlInjectionFailure> Inject(const URBaseRequest& request) {
  return URApiUtils::InjectParametersToUrl(request, request.Url());
}

std::vector<std::pair<std::string, std::string>> HeadersOf(const URBaseRequest& request) {
  HttpHeaders headers;
  URApiUtils::SetHeaderParameters(request, headers);
  return {headers.begin(), headers.end()};
}

TEST(UrlTemplate, FillsEveryPlaceholderAndTheQueryAndSendsTheMarkedHeaders) {
  ChannelRequest request;
  request.AppId = "plovix";
  request.Qid = "q-7";
  request.Page = 3;
  request.Locale = "de";
  EXPECT_EQ(std::get<std::string>(Inject(request)),
            "https://api.example.test/messaging/v1/app/plovix/channel/email/id/q-7?page=3");
  EXPECT_THAT(HeadersOf(request), ElementsAre(Pair("app-id", "plovix"), Pair("X-Locale", "de")));
}

// Each value fills one path segment: what would add segments, a query or a fragment is encoded.
TEST(UrlTemplate, APlaceholderValueStaysInItsOwnSegment) {
  struct Case {
    const char* qid;
    const char* path;
  };
  for (const Case& c : {Case{"4242", "/id/4242"}, Case{"a:b@c", "/id/a:b@c"},
                        Case{"../../admin", "/id/..%2F..%2Fadmin"}, Case{"1?page=9#x", "/id/1%3Fpage=9%23x"},
                        Case{"${qid}", "/id/$%7Bqid%7D"}, Case{"two words", "/id/two%20words"}}) {
    ChannelRequest request;
    request.AppId = "plovix";
    request.Qid = c.qid;
    EXPECT_EQ(std::get<std::string>(Inject(request)),
              std::string("https://api.example.test/messaging/v1/app/plovix/channel/email") + c.path)
        << c.qid;
  }
}

// A URL parser resolves such a segment (dropping it, or the one before it), so the request would reach
// another path: it is refused before anything is sent.
TEST(UrlTemplate, AnEmptyOrDotSegmentValueIsRefusedAsAnInvalidRequest) {
  for (const char* qid : {"", ".", ".."}) {
    ChannelRequest request;
    request.AppId = "plovix";
    request.Qid = qid;
    stavo::ConsoleCapture console;
    const auto failed = Inject(request);
    ASSERT_TRUE(std::holds_alternative<URUrlInjectionFailure>(failed)) << qid;
    EXPECT_EQ(std::get<URUrlInjectionFailure>(failed).message,
              "Invalid URL. Cannot make a request: the value of 'qid' is empty, \".\" or \"..\"")
        << qid;
  }
  ChannelRequest dots;
  dots.AppId = "plovix";
  dots.Qid = "...";
  EXPECT_TRUE(std::holds_alternative<std::string>(Inject(dots)));
}

TEST(UrlTemplate, AbsentValuesRemoveTheirPlaceholderAndAddNoQueryOrHeader) {
  ChannelRequest request;
  request.Qid = "q";
  EXPECT_EQ(std::get<std::string>(Inject(request)), "https://api.example.test/messaging/v1/app//channel/email/id/q");
  EXPECT_TRUE(HeadersOf(request).empty());
}

TEST(UrlTemplate, ALeftoverPlaceholderStopsTheRequestButAnEscapedOneIsSentAsWritten) {
  TemplateRequest request;
  request.url = "https://h.test/a/${unknown}/b";
  stavo::ConsoleCapture console;
  const auto failed = Inject(request);
  ASSERT_TRUE(std::holds_alternative<URUrlInjectionFailure>(failed));
  EXPECT_EQ(std::get<URUrlInjectionFailure>(failed).message,
            "URL variable injection has failed. No need to make a request at this point.");
  ASSERT_EQ(console.Lines().size(), 1U);
  EXPECT_THAT(console.Texts()[0],
              HasSubstr("There are still some variables that should have been injected: https://h.test/a/${unknown}/b"));

  request.url = "https://h.test/a/$${literal}/b";
  EXPECT_EQ(std::get<std::string>(Inject(request)), "https://h.test/a/$${literal}/b");
}

struct QueryCase {
  const char* url;
  const char* value;
  const char* expected;
};

class UrlQueryTest : public ::testing::TestWithParam<QueryCase> {};

TEST_P(UrlQueryTest, AppendsTheEncodedValueAfterTheExistingQueryAndDropsDefaultPorts) {
  TemplateRequest request;
  request.url = GetParam().url;
  request.marks.push_back(URRequestProperty(sys::Object(std::string(GetParam().value)))
                              .Mark(URUrlQueryParameterAttribute("q")));
  EXPECT_EQ(std::get<std::string>(Inject(request)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Urls, UrlQueryTest,
    ::testing::Values(QueryCase{"https://h.test/p", "a&b c", "https://h.test/p?q=a%26b%20c"},
                      QueryCase{"https://h.test/p", "v1.2:x/y", "https://h.test/p?q=v1.2:x/y"},
                      QueryCase{"https://h.test/p", "a=b+c#d", "https://h.test/p?q=a%3Db%2Bc%23d"},
                      QueryCase{"https://h.test/p?first=1", "2", "https://h.test/p?first=1&q=2"},
                      QueryCase{"https://h.test:443/p", "1", "https://h.test/p?q=1"},
                      QueryCase{"https://h.test:8443/p", "1", "https://h.test:8443/p?q=1"},
                      QueryCase{"http://h.test:80", "1", "http://h.test/?q=1"},
                      QueryCase{"http://h.test:443/p#top", "1", "http://h.test:443/p?q=1#top"}));

TEST(UrlTemplate, AUrlThatIsNotAbsoluteIsRefusedWithTheParsersReason) {
  TemplateRequest request;
  for (const char* url : {"/relative/path", "https:///no-host", "https://h.test:99999/p", ""}) {
    request.url = url;
    const auto failed = Inject(request);
    ASSERT_TRUE(std::holds_alternative<URUrlInjectionFailure>(failed)) << url;
    EXPECT_THAT(std::get<URUrlInjectionFailure>(failed).message, HasSubstr("Invalid URL. Cannot make a request: "));
  }
}

TEST(UrlTemplate, HeadersComeInPassOrderAndAReplacedOneIsWarnedAbout) {
  TemplateRequest request;
  request.marks.push_back(URRequestProperty(sys::Object(std::string("v1")))
                              .Mark(URHeaderParameterAttribute("X-Id"))
                              .Mark(URUrlQueryParameterAttribute("qid", true))
                              .Mark(URIncompleteUrlParameterAttribute("id", true)));
  request.marks.push_back(URRequestProperty(sys::Object(std::string("v2"))).Mark(URHeaderParameterAttribute("X-Id")));
  stavo::ConsoleCapture console;
  EXPECT_THAT(HeadersOf(request), ElementsAre(Pair("id", "v1"), Pair("qid", "v1"), Pair("X-Id", "v2")));
  ASSERT_EQ(console.Lines().size(), 1U);
  EXPECT_THAT(console.Texts()[0],
              HasSubstr("Header attribute 'X-Id' already in the header. Overwriting the value. (Old='v1' New='v2')"));
}

}  // namespace
}  // namespace TovelGames::Framework::Core::Network
