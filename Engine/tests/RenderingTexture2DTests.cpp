/*
 * Checks what Texture2D makes of image bytes and how its pixels are read, written and sampled.
 * Header fragments go through FromImageBytes to show which size results when there is no picture
 * to decode. A small surface is then encoded with EncodePng and decoded again, which ties the
 * codec and the texture together. The sampling cases build their texture pixel by pixel, so they
 * don't depend on decoding.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Rendering/PngCodec.h"
#include "Engine/Rendering/Texture2D.h"

namespace stavo {
namespace {

// Copies by the string's length, so zero bytes inside the text are kept.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The last three members are the expected results. Input that isn't a usable image is expected to
// give an 8 by 8 placeholder.
struct ImageCase {
  const char* label;
  std::string bytes;
  std::string name;
  int width;
  int height;
};

class Texture2DTest : public ::testing::TestWithParam<ImageCase> {};

TEST_P(Texture2DTest, TheHeaderGivesTheSizeAndAnythingElseIsThePlaceholder) {
  const auto texture = Texture2D::FromImageBytes(Bytes(GetParam().bytes), "picture");
  EXPECT_EQ(texture->name(), GetParam().name);
  EXPECT_EQ(texture->width(), GetParam().width);
  EXPECT_EQ(texture->height(), GetParam().height);
  // None of them holds a picture: the pixels are blank, of the size given.
  EXPECT_EQ(texture->pixels().width(), GetParam().width);
  EXPECT_EQ(texture->pixels().height(), GetParam().height);
  EXPECT_EQ(texture->GetPixel(0, 0), (Color{0, 0, 0, 0}));
}

// The binary strings are given explicit lengths because they contain zero bytes, at which
// construction from a plain literal would stop. The labels become test names, so they must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Images, Texture2DTest,
    ::testing::Values(
        ImageCase{"Png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x2c\0\0\0\x64\x08\x06\0\0\0", 29), "picture", 300, 100},
        ImageCase{"JpegAfterAnAppSegment",
                  std::string("\xff\xd8\xff\xe0\0\x04\0\0\xff\xc0\0\x11\x08\0\x20\0\x40\x03", 18), "picture", 64, 32},
        ImageCase{"TruncatedPng", std::string("\x89PNG\r\n\x1a\n\0\0", 10), "", 8, 8},
        ImageCase{"JpegWithABadSegmentLength", std::string("\xff\xd8\xff\xe0\0\x01", 6), "", 8, 8},
        ImageCase{"Text", "<html>not found</html>", "", 8, 8}),
    [](const auto& info) { return std::string(info.param.label); });

// Three pixels in a row, top down as surfaces hold them: red, green, half-transparent blue.
PixelSurface ThreeColours() {
  // With a single row, top and bottom are the same, so at(x, 0) and GetPixel(x, 0) name the same
  // pixel.
  PixelSurface pixels(3, 1);
  pixels.at(0, 0) = {255, 0, 0, 255};
  pixels.at(1, 0) = {0, 255, 0, 255};
  // An alpha other than 255 shows whether transparency survives encoding.
  pixels.at(2, 0) = {0, 0, 255, 128};
  return pixels;
}

TEST(Texture2DDecodingTest, APngReadsBackAsThePixelsItWasMadeFrom) {
  const auto texture = Texture2D::FromImageBytes(EncodePng(ThreeColours()), "colours");
  EXPECT_EQ(texture->name(), "colours");
  // These two stop the test on a wrong size, since the loop would otherwise read outside the
  // surface.
  ASSERT_EQ(texture->width(), 3);
  ASSERT_EQ(texture->pixels().width(), 3);
  for (int x = 0; x < 3; ++x) EXPECT_EQ(texture->pixels().at(x, 0), ThreeColours().at(x, 0)) << x;
}

TEST(Texture2DDecodingTest, AChangeToACopyLeavesTheDecodedOriginal) {
  const auto original = Texture2D::FromImageBytes(EncodePng(ThreeColours()), "colours");
  Texture2D copy = *original;
  copy.SetPixel(0, 0, {1, 1, 1, 1});
  EXPECT_EQ(copy.GetPixel(0, 0), (Color{1, 1, 1, 1}));
  // The write must keep the copy's other decoded pixels, not start from a blank surface.
  EXPECT_EQ(copy.GetPixel(1, 0), (Color{0, 1, 0, 1}));
  EXPECT_EQ(original->GetPixel(0, 0), (Color{1, 0, 0, 1}));
}

// A 2 x 2 picture with red rising to the right and green rising upwards.
TEST(Texture2DBilinearTest, WeighsTheFourNearestPixelsAndRepeatsTheEdges) {
  Texture2D texture(2, 2);
  for (int x = 0; x < 2; ++x) {
    for (int y = 0; y < 2; ++y) texture.SetPixel(x, y, {static_cast<float>(x), static_cast<float>(y), 0, 1});
  }
  struct Case {
    float u, v, red, green;
  };
  const Case cases[] = {
      {0.25f, 0.25f, 0, 0},  // the lower-left pixel's centre
      {0.5f, 0.5f, 0.5f, 0.5f},
      {0.5f, 0.25f, 0.5f, 0},
      {0.375f, 0.75f, 0.25f, 1},
      {0, 0, 0, 0},  // beyond the centres: the edge pixel
      {1, 1, 1, 1},
      {2, -1, 1, 0},
  };
  // Pixel centres lie at 0.25 and 0.75. For u = 0.375, 0.375 * 2 - 0.5 = 0.25, so red is a quarter
  // of the way from 0 to 1. Coordinates outside 0 to 1 are clamped: (2, -1) reads the lower-right
  // pixel.
  for (const auto& c : cases) {
    const Color sample = texture.GetPixelBilinear(c.u, c.v);
    EXPECT_NEAR(sample.r, c.red, 0.01f) << c.u << "," << c.v;
    EXPECT_NEAR(sample.g, c.green, 0.01f) << c.u << "," << c.v;
  }
}

}  // namespace
}  // namespace stavo
