/*
 * Sends events through the upload adapters to an HTTP server on the local machine and checks which
 * callback comes, with which id, and what the server received. The parameterised suite puts the
 * same events through both adapters, so the two are held to the same outcomes; the smaller suites
 * after it cover what belongs to one adapter, such as the moment at which a sunset phase 2 failure
 * arrives. Callbacks only record ids or counts: a test steps the host's frames until one has been
 * recorded and then checks the totals.
 */
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/LocalServer/LocalHttpServer.h"
#include "Engine/Network/HttpClientSettings.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/StepUntil.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Services/Analytics/SDK/Adapters/Http2ClientAdapter.h"
#include "Source/Framework/Services/Analytics/SDK/Adapters/HttpAdapter.h"
#include "Source/Framework/Services/Analytics/SDK/Adapters/SceneAdapter.h"
#include "Source/Framework/Services/Analytics/SDK/EventJson.h"
#include "Source/Framework/Services/Compliance/Testing/SunsetActivationTesting.h"

namespace TovelGames::Framework::Services::Analytics::SDK::Adapters {
namespace {

using stavo::testing::HttpAnswer;

// The name goes into d under "ev", and it is what separates an ordinary event from an "id_mapping"
// one in these tests. The key and value in p are UTF-8 text with a two-byte and a three-byte
// character, so the body comparison also covers text outside ASCII.
Event CustomEvent(const std::string& name) {
  Event ev;
  ev.t = 1700000000;
  ev.u = "user-1";
  ev.a = "app-1";
  ev.e = "c";
  ev.d = EventMap{};
  ev.d->Set("ev", name);
  ev.p = EventMap{};
  ev.p->Set("caf\xC3\xA9", std::string("\xE2\x82\xAC"));
  return ev;
}

// Both upload adapters against a local collector.
class UploadTest : public stavo::testing::EngineTest, public ::testing::WithParamInterface<bool> {
 protected:
  UploadTest() {
    // The two URLs differ so that a request sent to the second one would show up as a wrong target
    // in the tests that expect "/collect/".
    config_.SetAnalyticsUrls(server_.Url("/collect/"), server_.Url("/sandbox/"));
    if (GetParam()) {
      adapter_ = std::make_unique<Http2ClientAdapter>();
    } else {
      // HttpAdapter works through a SceneAdapter component, so a scene object carrying one has to
      // exist before the adapter is built.
      stavo::SceneObject& host = NewObject(std::string(SceneAdapter::ObjectName));
      adapter_ = std::make_unique<HttpAdapter>(stavo::Ref<SceneAdapter>(host.AddComponent<SceneAdapter>()));
    }
  }

  // The answers for the event, after the upload ended.
  void Upload(const Event& ev) {
    // The id 77 comes back through whichever callback fires, which lets a test check both the
    // outcome and that the id was passed along unchanged.
    adapter_->SendEvent(
        config_, ev, [this](std::int64_t uid) { successes_.push_back(uid); },
        [this](std::int64_t uid) { failures_.push_back(uid); }, 77);
    // A failed ASSERT leaves only this helper, not the calling test, whose own expectations still
    // run afterwards.
    ASSERT_TRUE(stavo::testing::StepUntil(Host(), [this] { return successes_.size() + failures_.size() > 0; }));
    // The extra frames give a second callback time to arrive; without them the check for exactly
    // one answer could pass too early.
    Host().RunFrames(3);
    EXPECT_EQ(successes_.size() + failures_.size(), 1U);
  }

  // Declared ahead of adapter_, so the server is destroyed after the adapter that talks to it.
  stavo::testing::LocalHttpServer server_;
  TAConfig config_;
  std::unique_ptr<IHttpAdapter> adapter_;
  std::vector<std::int64_t> successes_;
  std::vector<std::int64_t> failures_;
};

TEST_P(UploadTest, PostsTheEventJsonToTheCollectorAndSucceedsOnOk) {
  server_.Answer("/collect/", HttpAnswer{200, {}, "ok", {}});
  const Event ev = CustomEvent("level_end");
  Upload(ev);
  EXPECT_EQ(successes_, (std::vector<std::int64_t>{77}));
  const auto requests = server_.Requests();
  // Has to be fatal, since the lines below index the first request.
  ASSERT_EQ(requests.size(), 1U);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].target, "/collect/");
  EXPECT_EQ(requests[0].body, EventJson::Serialize(ev));
}

// Only the longer path is given an answer, so the upload succeeds only if the event name
// "id_mapping" changes the target from "/collect/" to "/collect/id-mapping".
TEST_P(UploadTest, AnIdMappingEventGoesToTheAttributionEndpoint) {
  server_.Answer("/collect/id-mapping", HttpAnswer{200, {}, "ok", {}});
  Upload(CustomEvent("id_mapping"));
  EXPECT_EQ(successes_.size(), 1U);
  ASSERT_EQ(server_.Requests().size(), 1U);
  EXPECT_EQ(server_.Requests()[0].target, "/collect/id-mapping");
}

// The cases separate the two conditions: 201 with "ok" succeeds, so the status need not be 200
// itself; 500 with "ok" fails, so the body is not enough; "OK" and "ok\n" fail under 200, so case
// and trailing characters count.
TEST_P(UploadTest, OnlyAnExactOkBodyWithASuccessStatusCounts) {
  struct Case {
    int status;
    const char* body;
    bool success;
  };
  // The legacy facility reports 4xx and 5xx as errors and takes 2xx bodies as they are.
  for (const Case c : {Case{201, "ok", true}, Case{500, "ok", false}, Case{200, "OK", false}, Case{200, "ok\n", false},
                       Case{404, "", false}}) {
    // Upload waits for the combined size to rise above zero and then expects exactly one, so an
    // answer left from the previous case would end the wait at once and spoil the count.
    successes_.clear();
    failures_.clear();
    server_.Answer("/collect/", HttpAnswer{c.status, {}, c.body, {}});
    Upload(CustomEvent("x"));
    EXPECT_EQ(successes_.size(), c.success ? 1U : 0U) << c.status << " " << c.body;
    EXPECT_EQ(failures_.size(), c.success ? 0U : 1U) << c.status << " " << c.body;
  }
}

// Replaces the fixture's URLs with a local port where no collector listens. Upload has already
// checked that there was one answer in total, so finding 77 among the failures also rules out a
// success.
TEST_P(UploadTest, ANoOneListeningCollectorIsOneFailure) {
  config_.SetAnalyticsUrls("http://127.0.0.1:1/collect/", "http://127.0.0.1:1/collect/");
  Upload(CustomEvent("x"));
  EXPECT_EQ(failures_, (std::vector<std::int64_t>{77}));
}

// The generator turns the bool into a readable suffix, so a failing run names the adapter rather
// than an index.
INSTANTIATE_TEST_SUITE_P(Adapters, UploadTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Http2Client" : "LegacyHttp"; });

class Http2ClientAdapterTest : public stavo::testing::EngineTest {
 protected:
  stavo::testing::LocalHttpServer server_;
  TAConfig config_;
  Http2ClientAdapter adapter_;
};

// The body is 299 times "a", then "b" as character 300, then "XYZ" as 301 to 303. Expecting the
// text to end in "b" catches a limit that is one too short or one too long.
TEST_F(Http2ClientAdapterTest, AFailureLogShowsAtMostThreeHundredCharactersOfTheBody) {
  config_.SetAnalyticsUrls(server_.Url("/collect/"), server_.Url("/collect/"));
  server_.Answer("/collect/", HttpAnswer{503, {}, std::string(299, 'a') + "bXYZ", {}});
  Core::Testing::LogCapture logs;
  bool failed = false;
  adapter_.SendEvent(
      config_, CustomEvent("x"), nullptr, [&failed](std::int64_t) { failed = true; }, 1);
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&failed] { return failed; }));
  EXPECT_EQ(
      logs.Of(stavo::LogType::Warning),
      (std::vector<std::string>{
          "There was an error while sending event, event will be buffered in local storage. Code: 503, Details: " +
          std::string(299, 'a') + "b"}));
}

TEST_F(Http2ClientAdapterTest, InSunsetPhaseTwoTheFailureComesBeforeSendEventReturnsAndNothingIsSent) {
  Compliance::Testing::SunsetActivationTesting sunset(Compliance::SunsetState::Phase2);
  config_.SetAnalyticsUrls(server_.Url("/collect/"), server_.Url("/collect/"));
  std::vector<std::int64_t> failures;
  adapter_.SendEvent(
      config_, CustomEvent("x"), nullptr, [&failures](std::int64_t uid) { failures.push_back(uid); }, 5);
  // Checked before any frame is stepped, which is what proves that the callback ran inside
  // SendEvent.
  EXPECT_EQ(failures, (std::vector<std::int64_t>{5}));
  // A request that was merely delayed gets three frames to reach the server before its absence is
  // checked.
  Host().RunFrames(3);
  EXPECT_TRUE(server_.Requests().empty());
}

// The settings object is shared by the whole process. Both flags are first turned off so that
// finding them on at the end shows the adapter's calls set them, and the idle timeout is put back
// so that later tests do not inherit 25.
TEST_F(Http2ClientAdapterTest, TheConnectionSettingsApplyToAllHosts) {
  stavo::HttpClientSettings& settings = stavo::HttpClientSettings::AllHosts();
  const int idleSeconds = settings.Http2ConnectionTimeoutSeconds;
  settings.Http2Enabled = false;
  settings.ReuseHttp1Connections = false;
  Core::Testing::LogCapture logs({&Core::Logging::Logger::Factory::Create<Http2ClientAdapter>()});
  Http2ClientAdapter::EnsureHttpClientInitialized();
  ASSERT_FALSE(logs.All().empty());
  EXPECT_TRUE(logs.All()[0].starts_with("[TV] [D]")) << logs.All()[0];
  EXPECT_TRUE(logs.All()[0].ends_with(stavo::HttpClientSettings::UserAgentText())) << logs.All()[0];
  EXPECT_TRUE(stavo::HttpClientSettings::UserAgentText().starts_with("libcurl/"));
  adapter_.SetHttp2PingTimeout(25);
  EXPECT_TRUE(settings.Http2Enabled);
  EXPECT_TRUE(settings.ReuseHttp1Connections);
  EXPECT_EQ(settings.Http2ConnectionTimeoutSeconds, 25);
  settings.Http2ConnectionTimeoutSeconds = idleSeconds;
}

class HttpAdapterTest : public stavo::testing::EngineTest {};

// The count is still 0 when SendEvent returns and 1 after a single step, so callers of this
// adapter get the failure later than callers of Http2ClientAdapter do.
TEST_F(HttpAdapterTest, InSunsetPhaseTwoTheFailureComesOneFrameLater) {
  Compliance::Testing::SunsetActivationTesting sunset(Compliance::SunsetState::Phase2);
  stavo::SceneObject& host = NewObject(std::string(SceneAdapter::ObjectName));
  HttpAdapter adapter(stavo::Ref<SceneAdapter>(host.AddComponent<SceneAdapter>()));
  TAConfig config;
  int failures = 0;
  adapter.SendEvent(
      config, CustomEvent("x"), nullptr, [&failures](std::int64_t) { ++failures; }, 0);
  EXPECT_EQ(failures, 0);
  Host().Step();
  EXPECT_EQ(failures, 1);
}

TEST_F(HttpAdapterTest, AnUploadTheCollectorNeverAnswersFailsAtItsTimeOut) {
  stavo::testing::LocalHttpServer server;
  // The 30 seconds lie far beyond the limit of 1 given to the adapter below, so the failure has to
  // come from the adapter's own time-out.
  server.Answer("/collect/", HttpAnswer{200, {}, "ok", std::chrono::seconds(30)});
  TAConfig config;
  config.SetAnalyticsUrls(server.Url("/collect/"), server.Url("/collect/"));
  stavo::SceneObject& host = NewObject(std::string(SceneAdapter::ObjectName));
  HttpAdapter adapter(stavo::Ref<SceneAdapter>(host.AddComponent<SceneAdapter>()), 1);
  int failures = 0;
  adapter.SendEvent(
      config, CustomEvent("x"), nullptr, [&failures](std::int64_t) { ++failures; }, 0);
  EXPECT_TRUE(stavo::testing::StepUntil(Host(), [&failures] { return failures > 0; }));
  EXPECT_EQ(failures, 1);
}

// The status is the three digits after a "major.minor" version and a space, and 0 stands for none
// found. "HTTP/10.12 2014" gives 201 because reading stops after three digits; "HTTP/2 200 OK"
// gives 0 for want of a minor version, "HTTP/1.1 20" for want of a third digit, and a leading
// space also gives 0.
TEST(HttpAdapterStatusTest, ReadsTheStatusFromTheStatusLine) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> headers;
    int status;
  };
  for (const Case& c :
       {Case{{}, 0}, Case{{{"STATUS", "HTTP/1.1 404 Not Found"}}, 404},
        Case{{{"Content-Type", "text/plain"}, {"STATUS", "HTTP/2.0 503"}}, 503}, Case{{{"STATUS", "HTTP/2 200 OK"}}, 0},
        Case{{{"STATUS", "HTTP/1.1 20"}}, 0}, Case{{{"STATUS", "HTTP/10.12 2014"}}, 201},
        Case{{{"STATUS", " HTTP/1.1 200"}}, 0}, Case{{{"Content-Type", "text/plain"}}, 0}}) {
    stavo::WebHeaders headers;
    for (const auto& [name, value] : c.headers) headers.Set(name, value);
    EXPECT_EQ(HttpAdapter::GetStatusCode(headers), c.status);
  }
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Analytics::SDK::Adapters
