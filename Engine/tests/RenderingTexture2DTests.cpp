#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Rendering/Texture2D.h"

namespace stavo {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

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
}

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

}  // namespace
}  // namespace stavo
