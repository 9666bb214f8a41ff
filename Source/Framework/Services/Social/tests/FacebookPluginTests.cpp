#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Base/DateTime.h"
#include "Engine/LocalServer/LocalHttpServer.h"
#include "Engine/Rendering/Texture2D.h"
#include "Engine/Testing/StepUntil.h"
#include "Source/Framework/Core/Crypto/CryptoExtensions.h"
#include "Source/Framework/Services/Social/Facebook/Plugins/FacebookExtensions.h"
#include "Source/Framework/Services/Social/Facebook/Requests/PictureRequest.h"
#include "Source/Framework/Services/Social/tests/FacebookServiceTest.h"

namespace TovelGames::Framework::Services::Social::Facebook {
namespace {

using stavo::Facebook::FacebookStandIn;
using Testing::FacebookServiceTest;
using ::testing::ElementsAre;

// Must equal the text that GetScores builds from the app id; otherwise the scripted answer would
// not be found and ScoreReads would count nothing.
constexpr const char* kScoresQuery = "100000000000001/scores?fields=score,user&limit=1000";

// A PNG header of a 200 by 200 image: enough for the engine to know the picture.
std::string PngOf200() {
  // The length is given because the text holds zero bytes, at the first of which a plain
  // conversion would stop. Its 29 bytes are 8 of signature, 4 of length, 4 of type and 13 of data,
  // with 0xc8 = 200 as width and as height.
  std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\xc8\0\0\0\xc8\x08\x06\0\0\0", 29);
  return png;
}

class FacebookPluginTest : public FacebookServiceTest {
 protected:
  // The clock reads a member of this fixture, so the destructor has to reset it before the object
  // goes.
  FacebookPluginTest() { sys::WallClock::Override([this] { return now_; }); }
  ~FacebookPluginTest() override { sys::WallClock::Reset(); }

  // A standard log-in as player 10001 with friends 2 and 3.
  std::shared_ptr<FacebookService> LoggedIn(std::string graphBaseUrl = "https://graph.facebook.com/") {
    AnswerGraph("/me", R"({"id":"10001","name":"Pat Player"})");
    AnswerGraph("me/friends", R"({"data":[{"id":"2","name":"Two"},{"id":"3","name":"Three"}]})");
    TrackingDenied(false);
    auto service = Start({"public_profile", "user_friends"}, true, std::move(graphBaseUrl));
    service->Login();
    Host().RunFrames(4);
    return service;
  }
  void AnswerScores(const std::string& raw) { AnswerGraph(kScoresQuery, raw); }
  // Ticks are 100 ns long, so a second is 10,000,000 of them.
  void Advance(std::int64_t seconds) { now_ += seconds * 10'000'000; }
  std::size_t ScoreReads() const {
    std::size_t reads = 0;
    for (const auto& query : FacebookStandIn::Instance().GraphQueries()) reads += query == kScoresQuery;
    return reads;
  }
  std::int64_t ReadMyScore(IFacebookService& service) {
    // -1 stays if no callback runs and -2 marks a failure, so the two can be told apart from a
    // score.
    std::int64_t score = -1;
    ScoreExtensions::GetMyScore(service, [&](std::int64_t value) { score = value; }, [&] { score = -2; });
    Host().RunFrames(2);
    return score;
  }

  std::int64_t now_ = sys::DateTime(2026, 6, 1, 12, 0, 0, 0, sys::DateTimeKind::Utc).Ticks();
};

TEST_F(FacebookPluginTest, AScoreIsCachedForAnHourAndAScoreOfZeroNeverIs) {
  auto service = LoggedIn();
  AnswerScores(R"({"data":[{"user":{"id":"10001"},"score":40},{"user":{"id":"2"},"score":0}]})");
  EXPECT_EQ(ReadMyScore(*service), 40);
  // At 3599 seconds the cached score still serves; one second more makes 3600 and the next read
  // goes out.
  Advance(3599);
  EXPECT_EQ(ReadMyScore(*service), 40);
  EXPECT_EQ(ScoreReads(), 1U);
  Advance(1);
  EXPECT_EQ(ReadMyScore(*service), 40);
  EXPECT_EQ(ScoreReads(), 2U);

  std::int64_t friendScore = -1;
  ScoreExtensions::GetScore(*service, "2", [&](std::int64_t value) { friendScore = value; }, nullptr);
  ScoreExtensions::GetScore(*service, "2", [&](std::int64_t value) { friendScore = value; }, nullptr);
  Host().RunFrames(2);
  EXPECT_EQ(friendScore, 0);
  // The zero was not kept, so both calls for friend 2 read again: 2 + 2 = 4.
  EXPECT_EQ(ScoreReads(), 4U);
}

TEST_F(FacebookPluginTest, ScoredFriendsComeHighestFirstAndOnlyWhenTheReadHasThem) {
  auto service = LoggedIn();
  AnswerScores(R"({"data":[{"user":{"id":"2"},"score":5},{"user":{"id":"9"},"score":99},{"user":{"id":"10001"},"score":7}]})");
  std::vector<std::string> order;
  ScoreExtensions::GetScoredFriends(*service, true, [&](const std::vector<ScoredFBUser>& users) {
    for (const auto& user : users) order.push_back(user.Id.value_or("") + "=" + std::to_string(user.Score));
  }, nullptr);
  Host().RunFrames(2);
  // User 9 has the highest score but is neither the player nor a friend, so 99 does not appear.
  EXPECT_THAT(order, ElementsAre("10001=7", "2=5"));
}

TEST_F(FacebookPluginTest, SettingAScorePostsItCachesItAndTellsTheService) {
  auto service = LoggedIn();
  FacebookStandIn::Instance().SetGraphAnswer("POST /me/scores", {std::nullopt, R"({"success":true})"});
  int updates = 0;
  service->OnScoreUpdate().Subscribe([&](IFacebook&) { ++updates; });
  bool succeeded = false;
  ScoreExtensions::SetScore(*service, 321, [&] { succeeded = true; }, nullptr);
  Host().RunFrames(2);

  EXPECT_TRUE(succeeded);
  EXPECT_EQ(updates, 1);
  ASSERT_EQ(FacebookStandIn::Instance().GraphForms().size(), 1U);
  EXPECT_EQ(FacebookStandIn::Instance().GraphForms()[0].at("score"), "321");
  // No score list was scripted, so 321 can come from the cache alone, which the count of zero
  // reads confirms.
  EXPECT_EQ(ReadMyScore(*service), 321);
  EXPECT_EQ(ScoreReads(), 0U);
}

TEST_F(FacebookPluginTest, WithLimitedLogInScoresFailWithoutACall) {
  TrackingDenied(true);
  // Start leaves limited log-in enabled by default, and with tracking denied the service takes it.
  auto service = Start();
  service->Login();
  Host().RunFrames(4);
  EXPECT_EQ(ReadMyScore(*service), -2);
  EXPECT_EQ(ScoreReads(), 0U);
}

TEST_F(FacebookPluginTest, APictureIsDownloadedOnceAndAPlaceholderImageIsAFailure) {
  stavo::testing::LocalHttpServer server;
  server.Answer("/2/picture", {200, {{"Content-Type", "image/png"}}, PngOf200()});
  server.Answer("/3/picture", {200, {}, "not an image"});
  auto service = LoggedIn(server.Url("/"));

  std::shared_ptr<const stavo::Texture2D> picture;
  const auto get = [&](const std::string& id) {
    bool failed = false;
    PictureExtensions::GetPicture(*service, id, [&](const auto& texture) { picture = texture; }, [&] { failed = true; });
    EXPECT_TRUE(stavo::testing::StepUntil(Host(), [&] { return picture || failed; }));
    return failed;
  };
  EXPECT_FALSE(get("2"));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 200);
  // Named by a digest of the address without the token, which the texture must not carry.
  EXPECT_EQ(picture->name(), Core::Crypto::CryptoExtensions::ToMD5(server.Url("/") + "2/picture?width=200&height=200"));
  // Clearing the variable makes the next success prove that a picture was handed over again, while
  // the server's count stays at 1.
  picture.reset();
  EXPECT_FALSE(get("2"));
  EXPECT_EQ(server.Requests().size(), 1U);
  EXPECT_THAT(server.Requests()[0].target, ::testing::HasSubstr("/2/picture?width=200&height=200&access_token="));

  picture.reset();
  EXPECT_TRUE(get("3"));
}

TEST_F(FacebookPluginTest, APictureAddressKeepsTheIdInItsSegmentAndADownloadThatNeverEndsFailsAtItsTimeOut) {
  stavo::testing::LocalHttpServer server;
  // Unescaped, the slash would split the segment, and ? and # would start a query and a fragment.
  server.Answer("/a%2Fb%3Fc%23d/picture", {200, {{"Content-Type", "image/png"}}, PngOf200()});
  server.Answer("/slow/picture", {200, {{"Content-Type", "image/png"}}, PngOf200(), std::chrono::seconds(30)});
  auto service = LoggedIn(server.Url("/"));
  const auto get = [&](const std::string& id, int timeoutSeconds) {
    std::shared_ptr<const stavo::Texture2D> picture;
    bool failed = false;
    Requests::PictureRequest::GetPicture(
        server.Url("/"), id, false, [&](const auto& texture) { picture = texture; }, [&] { failed = true; },
        timeoutSeconds);
    EXPECT_TRUE(stavo::testing::StepUntil(Host(), [&] { return picture || failed; }));
    return picture != nullptr;
  };
  EXPECT_TRUE(get("a/b?c#d", Requests::PictureRequest::DownloadTimeoutSeconds));
  ASSERT_EQ(server.Requests().size(), 1U);
  EXPECT_THAT(server.Requests()[0].target,
              ::testing::StartsWith("/a%2Fb%3Fc%23d/picture?width=200&height=200&access_token="));

  // The server holds this answer back for 30 seconds, so the limit of 1 second ends the download
  // first.
  EXPECT_FALSE(get("slow", 1));
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Social::Facebook
