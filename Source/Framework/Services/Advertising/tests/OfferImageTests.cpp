// A full-screen ad's offer image fetched as the engine's texture or sprite from a local server, over
// the real advertising service and the scriptable adapter.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/LocalServer/LocalHttpServer.h"
#include "Engine/Rendering/PngCodec.h"
#include "Engine/Testing/StepUntil.h"
#include "Source/Framework/Services/Advertising/AdTypes/OfferImageRequest.h"
#include "Source/Framework/Services/Advertising/tests/AdvertisingTestSupport.h"

namespace TovelGames::Framework::Services::Advertising::Testing {
namespace {

constexpr stavo::Rgba8 kOfferRed{200, 20, 20, 255};

// The server's answers are set in the constructor, before the test boots anything. The Keep
// helpers make callbacks that store their result in the fixture, where WaitForAnswer looks for it.
class OfferImageTest : public AdvertisingTest {
 protected:
  OfferImageTest() {
    // Width and height differ, so swapped dimensions would show up in the size checks.
    const std::vector<std::uint8_t> png = stavo::EncodePng(stavo::PixelSurface(3, 2, kOfferRed));
    server_.Answer("/offer.png", {200, {{"Content-Type", "image/png"}}, std::string(png.begin(), png.end())});
    server_.Answer("/gone.png", {404, {}, "not here"});
  }

  // Steps until one of the callbacks has answered.
  void WaitForAnswer() {
    // A failed ASSERT leaves only this helper, not the test that called it, so the tests check
    // again for the result they need before they use it.
    ASSERT_TRUE(stavo::testing::StepUntil(Host(), [this] { return texture_ || sprite_ || error_; }));
  }

  AdTypes::OfferTextureCallback KeepTexture() {
    return [this](const std::shared_ptr<const stavo::Texture2D>& texture) { texture_ = texture; };
  }
  AdTypes::OfferSpriteCallback KeepSprite() {
    return [this](const std::shared_ptr<stavo::Sprite>& sprite) { sprite_ = sprite; };
  }
  AdTypes::OfferImageFailCallback KeepError() {
    return [this](const std::string& error) { error_ = error; };
  }

  stavo::testing::LocalHttpServer server_;
  std::shared_ptr<const stavo::Texture2D> texture_;
  std::shared_ptr<stavo::Sprite> sprite_;
  std::optional<std::string> error_;
};

TEST_F(OfferImageTest, TheRewardedOfferImageArrivesAsATextureOfItsPixelsOnALaterFrame) {
  BootStarted();
  Internal().offerImageUrl = server_.Url("/offer.png");
  Service().RewardedAd()->GetOfferImageTexture2D(KeepTexture(), KeepError());
  // The request must return before it answers, so callers can rely on their callback not running
  // in the middle of their own call.
  EXPECT_FALSE(texture_) << "never inside the call";
  WaitForAnswer();

  ASSERT_TRUE(texture_);
  EXPECT_EQ(texture_->width(), 3);
  EXPECT_EQ(texture_->height(), 2);
  EXPECT_EQ(texture_->GetPixel(1, 1), stavo::Color::FromRgb8(200, 20, 20));
  EXPECT_FALSE(error_);
  EXPECT_TRUE(Logged("Getting Offer Image as Texture2D Ad 'MOB_PLOVIX_RWD' with Standard API."));
  EXPECT_EQ(server_.Requests().at(0).method, "GET");
}

TEST_F(OfferImageTest, TheInterstitialSpriteCoversTheWholeTextureFromItsLowerLeft) {
  BootStarted();
  Internal().offerImageUrl = server_.Url("/offer.png");
  Service().InterstitialAd()->GetOfferImageSprite(KeepSprite(), KeepError());
  WaitForAnswer();

  ASSERT_TRUE(sprite_);
  // The rectangle spans all 3 by 2 pixels, and the pivot at 0,0 is the lower left corner, not the
  // centre.
  EXPECT_EQ(sprite_->rect, (stavo::Rect{0, 0, 3, 2}));
  EXPECT_EQ(sprite_->pivot, (stavo::Vector2{0, 0}));
  EXPECT_EQ(sprite_->texture->width(), 3);
  EXPECT_TRUE(Logged("Getting Offer Image Sprite Ad 'MOB_PLOVIX_I12' with Standard API."));
}

TEST_F(OfferImageTest, AFailedDownloadIsLoggedAndReachesOnlyTheFailureCallback) {
  BootStarted();
  struct Case {
    std::optional<std::string> url;
    const char* name;
  };
  const Case cases[] = {
      {server_.Url("/gone.png"), "an HTTP 404"},
      {std::nullopt, "no address"},
  };
  for (const Case& c : cases) {
    // Without this reset the second case would find the first one's error, and WaitForAnswer would
    // return at once without waiting for the new request.
    texture_ = nullptr;
    error_.reset();
    Internal().offerImageUrl = c.url;
    Service().RewardedAd()->GetOfferImageTexture2D(KeepTexture(), KeepError());
    WaitForAnswer();
    EXPECT_FALSE(texture_) << c.name;
    ASSERT_TRUE(error_) << c.name;
    EXPECT_FALSE(error_->empty()) << c.name;
    // The error passed to the callback must be the one in the log. With no address the URL is
    // logged as an empty pair of quotes.
    EXPECT_TRUE(Logged("Retrieve Image URL '" + c.url.value_or("") + "'. Error: '" + *error_ + "'")) << c.name;
  }
}

TEST_F(OfferImageTest, ADownloadThatNeverEndsFailsAtItsTimeOut) {
  BootStarted();
  // The reply is held back for 30 seconds while the request below is given a time-out of 1, so the
  // time-out has to end it.
  server_.Answer("/slow.png", {200, {{"Content-Type", "image/png"}}, "late", std::chrono::seconds(30)});
  AdTypes::RequestImageTexture(Core::Logging::Logger::Factory::Create("OfferImageTest"), server_.Url("/slow.png"),
                               KeepTexture(), KeepError(), 1);
  WaitForAnswer();
  EXPECT_FALSE(texture_);
  EXPECT_EQ(error_, "Request timeout");
}

TEST_F(OfferImageTest, WithoutCallbacksTheRequestStillRunsAndEndsQuietly) {
  BootStarted();
  for (const char* path : {"/offer.png", "/gone.png"}) {
    Internal().offerImageUrl = server_.Url(path);
    // With no callbacks, the server's request list is the only sign of progress. The list grows
    // over both rounds, so the first waits for more than 0 requests and the second for more than
    // 1.
    const std::size_t asked = server_.Requests().size();
    Service().RewardedAd()->GetOfferImageSprite(nullptr, nullptr);
    EXPECT_TRUE(stavo::testing::StepUntil(Host(), [&] { return server_.Requests().size() > asked; })) << path;
    // Extra frames let the reply arrive and be handled, which is where a missing callback would be
    // called.
    for (int frame = 0; frame < 3; ++frame) Host().Step();
  }
}

TEST_F(OfferImageTest, BeforeTheEngineHasStartedNothingIsFetched) {
  // Boot alone leaves the engine's start unfinished, unlike BootStarted in the other tests.
  Boot();
  Internal().offerImageUrl = server_.Url("/offer.png");
  Service().RewardedAd()->GetOfferImageTexture2D(KeepTexture(), KeepError());
  // Several frames pass before the checks, so a request that was merely postponed would be noticed
  // too.
  for (int frame = 0; frame < 5; ++frame) Host().Step();
  EXPECT_TRUE(server_.Requests().empty());
  // The refusal is only logged: the failure callback stays silent too, so a caller can't count on
  // hearing back from a call made this early.
  EXPECT_FALSE(texture_ || error_);
  EXPECT_TRUE(Logged("AdTypeApiRewardedAd is not ready to use any API. Wait for initialization."));
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Advertising::Testing
