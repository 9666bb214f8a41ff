/*
 * Checks how WebRequestTexture turns a finished download into a texture. Both cases take the same
 * steps: the content is asked for before sending, the request is completed by stepping frames, and
 * the size and name of the texture are compared.
 */
#include "Engine/Network/WebRequestTexture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/LocalServer/LocalHttpServer.h"
#include "Engine/Rendering/PngCodec.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/StepUntil.h"

namespace stavo {
namespace {

class WebRequestTextureTest : public testing::EngineTest {
 protected:
  testing::LocalHttpServer server_;
};

TEST_F(WebRequestTextureTest, TheBodyOfADoneRequestBecomesATextureNamedAfterItsAddress) {
  const std::vector<std::uint8_t> png = EncodePng(PixelSurface(4, 2, Rgba8{0, 200, 0, 255}));
  // The string is built from a range and not from a C string, so zero bytes within the PNG do not
  // cut it short.
  server_.Answer("/image.png", {200, {{"Content-Type", "image/png"}}, std::string(png.begin(), png.end()), {}});
  server_.Answer("/page", {200, {}, "<html></html>", {}});

  struct Case {
    std::string path;
    int width;
    int height;
    bool named;
  };
  const Case cases[] = {
      {"/image.png", 4, 2, true},
      // Not an image: the engine's placeholder, as a failed image load gives.
      {"/page", Texture2D::PlaceholderSize, Texture2D::PlaceholderSize, false},
  };
  for (const Case& c : cases) {
    const auto request = WebRequestTexture::GetTexture(server_.Url(c.path));
    EXPECT_EQ(request->method(), "GET");
    // Null means there is no finished body yet, unlike the placeholder, which a finished body that
    // is no image gives.
    EXPECT_EQ(WebRequestTexture::GetContent(*request), nullptr) << "not sent yet";
    const auto operation = request->SendWebRequest();
    ASSERT_TRUE(testing::StepUntil(Host(), [&] { return operation->isDone(); }));

    const auto texture = WebRequestTexture::GetContent(*request);
    ASSERT_NE(texture, nullptr) << c.path;
    EXPECT_EQ(texture->width(), c.width) << c.path;
    EXPECT_EQ(texture->height(), c.height) << c.path;
    // The placeholder has an empty name, so the name also tells a decoded image from it.
    EXPECT_EQ(texture->name(), c.named ? server_.Url(c.path) : "") << c.path;
  }
}

}  // namespace
}  // namespace stavo
