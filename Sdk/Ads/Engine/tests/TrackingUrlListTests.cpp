/*
 * Sends tracking pings through a real engine host to a local server, then compares the requests
 * that arrived with the console lines that were written. PingLines starts the pings, steps the
 * host until enough lines are there, and returns them. Successes and failures each give a line,
 * which lets the tests count lines to know when a list is done. The log level is shared by the
 * process, so the fixture puts it back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/LocalServer/LocalHttpServer.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/StepUntil.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/TrackingUrlList.h"

namespace Qalvi::QADE {
namespace {

using stavo::testing::HttpAnswer;

class TrackingUrlListTests : public stavo::testing::EngineTest {
 protected:
  // Pings need a component to run on, and any component will do, so a plain Recorder is attached
  // to a new object. It uses journal_, which must stay declared above host_.
  TrackingUrlListTests() : host_(*NewObject("QADEManager").AddComponent<stavo::testing::Recorder>(journal_, "host")) {}
  ~TrackingUrlListTests() override { AdLogger::SetAdLogLevel(savedLevel_); }

  // Pings and steps until `lines` console lines about pings were written.
  std::vector<std::string> PingLines(const TrackingUrlList& list, std::size_t lines) {
    list.PingUrls(&host_);
    EXPECT_TRUE(stavo::testing::StepUntil(Host(), [&] { return Lines().size() >= lines; }));
    // The extra frames give a surplus ping or line time to show up, which the exact counts in the
    // tests would then catch.
    Host().RunFrames(3);
    return Lines();
  }

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    // Both the log lines and the trace line of the call carry this name, so both are counted.
    for (const std::string& text : console_.Texts()) {
      if (text.find("TrackingUrlList") != std::string::npos) lines.push_back(text);
    }
    return lines;
  }

  stavo::testing::LocalHttpServer server_;
  stavo::testing::Journal journal_;
  stavo::Component& host_;
  stavo::ConsoleCapture console_;

 private:
  // Initialised before any test body runs, so it holds the level from before the test changed it.
  AdLogger::LogLevel savedLevel_ = AdLogger::AdLogLevel();
};

TEST_F(TrackingUrlListTests, EachUrlIsFetchedOnceInOrderAndItsOutcomeWritten) {
  server_.Answer("/a", HttpAnswer{200, {}, "ok", {}});
  server_.Answer("/b", HttpAnswer{200, {}, "answer-body", {}});
  // "/missing" has no scripted answer and fails in the middle of the list, which shows that a
  // failure doesn't keep "/b" from being fetched.
  const TrackingUrlList list(std::vector<std::string>{server_.Url("/a"), server_.Url("/missing"), server_.Url("/b")});

  const auto lines = PingLines(list, 3);

  ASSERT_EQ(server_.Requests().size(), 3U);
  EXPECT_EQ(server_.Requests()[0].target, "/a");
  EXPECT_EQ(server_.Requests()[1].target, "/missing");
  EXPECT_EQ(server_.Requests()[0].method, "GET");
  ASSERT_EQ(lines.size(), 3U);
  EXPECT_EQ(lines[0], "[] TrackingUrlList Pinged tracking url: " + server_.Url("/a"));
  EXPECT_TRUE(lines[1].starts_with("[] TrackingUrlList Tracking URL request failed: ")) << lines[1];
  EXPECT_EQ(lines[2], "[] TrackingUrlList Pinged tracking url: " + server_.Url("/b")) << "the answer is not logged";
}

// A tracking URL's query carries the impression's values: the lines show scheme, host and path.
TEST_F(TrackingUrlListTests, TheLinesShowEachUrlWithoutItsQueryFragmentOrUserInformation) {
  // At Trace level the call itself is logged with its parameters, a second place where a full URL
  // could appear.
  AdLogger::SetAdLogLevel(AdLogger::LogLevel::Trace);
  server_.Answer("/t/imp", HttpAnswer{200, {}, "ok", {}});
  const std::string origin = server_.Url("");
  const std::string withQuery = server_.Url("/t/imp?impressionId=imp-1&sig=abc#frag");
  // Cuts the scheme off the origin and puts it back with user information in between, so the URL
  // still points at the local server.
  const std::string withUser = "http://user:pass@" + origin.substr(std::string("http://").size()) + "/t/imp?x=1";

  // Three lines are expected: one for the call and one for each of the two pings.
  const auto lines = PingLines(TrackingUrlList(std::vector<std::string>{withQuery, withUser}), 3);

  ASSERT_EQ(server_.Requests().size(), 2U);
  // The query arrives in full. The fragment is missing because it isn't part of an HTTP request
  // target.
  EXPECT_EQ(server_.Requests()[0].target, "/t/imp?impressionId=imp-1&sig=abc") << "the ping itself is whole";
  ASSERT_EQ(lines.size(), 3U);
  EXPECT_EQ(lines[0], "implementation= class=TrackingUrlList method=RequestUrls params=[[\"" + origin + "/t/imp\",\"" +
                          origin + "/t/imp\"]]");
  EXPECT_EQ(lines[1], "[] TrackingUrlList Pinged tracking url: " + origin + "/t/imp");
  EXPECT_EQ(lines[2], "[] TrackingUrlList Pinged tracking url: " + origin + "/t/imp");
}

TEST_F(TrackingUrlListTests, OnlyHttpAndHttpsUrlsAreRequested) {
  // The ftp URL names the local server's own port, so if it were requested after all, the server
  // would record it.
  const TrackingUrlList list(std::vector<std::string>{"file:///etc/hostname", "ftp://127.0.0.1:" +
                                                      std::to_string(server_.Port()) + "/x", "gopher://127.0.0.1/"});

  const auto lines = PingLines(list, 3);

  ASSERT_EQ(lines.size(), 3U);
  for (const std::string& line : lines) {
    // A refused scheme is reported with the same wording as a request that failed on the network.
    EXPECT_TRUE(line.starts_with("[] TrackingUrlList Tracking URL request failed: ")) << line;
  }
  EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(TrackingUrlListTests, AnEmptyOrAbsentListOrNoHostSendsNothing) {
  AdLogger::SetAdLogLevel(AdLogger::LogLevel::Trace);

  // An empty list still logs its call, with an empty inner list, and nothing more.
  EXPECT_EQ(PingLines(TrackingUrlList(std::vector<std::string>{}), 1),
            std::vector<std::string>{"implementation= class=TrackingUrlList method=RequestUrls params=[[]]"});
  console_.Clear();
  // An absent list shows as null in the call line and adds a line of its own, hence two lines here
  // instead of one.
  EXPECT_EQ(PingLines(TrackingUrlList(std::nullopt), 2),
            (std::vector<std::string>{"implementation= class=TrackingUrlList method=RequestUrls params=[null]",
                                      "[] TrackingUrlList Tracking URLs is null"}));
  console_.Clear();
  // With no host there is nothing to run the request on. The call has to return quietly, and the
  // frames after it give a stray request time to arrive.
  TrackingUrlList(std::vector<std::string>{server_.Url("/a")}).PingUrls(nullptr);
  Host().RunFrames(3);
  EXPECT_TRUE(server_.Requests().empty());
}

}  // namespace
}  // namespace Qalvi::QADE
