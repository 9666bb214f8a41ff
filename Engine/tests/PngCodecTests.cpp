// PNG pictures survive a round trip pixel for pixel; anything that is not a whole PNG decodes to none.

#include "Engine/Rendering/PngCodec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Engine/Storage/DurableFile.h"
#include "Engine/Testing/TemporaryFolder.h"

namespace stavo {
namespace {

PixelSurface Gradient(int width, int height) {
  PixelSurface pixels(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      pixels.at(x, y) = {static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 60),
                         static_cast<std::uint8_t>(x + y), static_cast<std::uint8_t>(255 - x * 30)};
    }
  }
  return pixels;
}

bool SamePixels(const PixelSurface& a, const PixelSurface& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (!(a.at(x, y) == b.at(x, y))) return false;
    }
  }
  return true;
}

TEST(PngCodecTest, EncodedPicturesDecodeToTheSamePixelsAndFilesAreWrittenWhole) {
  const PixelSurface original = Gradient(5, 3);
  const std::vector<std::uint8_t> encoded = EncodePng(original);
  const auto decoded = DecodePng(encoded);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_TRUE(SamePixels(*decoded, original));

  testing::TemporaryFolder folder;
  const auto file = folder / "shot.png";
  ASSERT_TRUE(WritePngFile(original, file));
  const std::string written = ReadFileIfExists(file).value();
  EXPECT_EQ(written, std::string(encoded.begin(), encoded.end()));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "no temporary file left";
  EXPECT_FALSE(WritePngFile(original, file / "inside-a-file.png"));
  EXPECT_FALSE(WritePngFile(PixelSurface(), folder / "empty.png"));
}

TEST(PngCodecTest, BytesThatAreNotAWholePngDecodeToNone) {
  const std::vector<std::uint8_t> good = EncodePng(Gradient(4, 4));
  std::vector<std::uint8_t> truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
  std::vector<std::uint8_t> corrupted = good;
  corrupted[corrupted.size() / 2] ^= 0xFF;
  // A header that claims a picture far larger than a decode accepts.
  std::vector<std::uint8_t> huge = good;
  huge[16] = 0x7F;
  huge[20] = 0x7F;
  const std::string text = "<html>not found</html>";
  for (const auto& bytes : {std::vector<std::uint8_t>{}, truncated, corrupted, huge,
                            std::vector<std::uint8_t>(text.begin(), text.end())}) {
    EXPECT_FALSE(DecodePng(bytes).has_value()) << bytes.size() << " bytes";
  }
}

}  // namespace
}  // namespace stavo
