// A font file's bytes come mapped as they are on disk; a file that is missing, empty or a folder gives
// none, which the font cache reports as a file that cannot be opened as a font.

#include "Engine/UI/Fonts/FontFileBytes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "Engine/Testing/TemporaryFolder.h"

namespace stavo {
namespace {

void Write(const std::filesystem::path& file, const std::string& content) {
  std::ofstream(file, std::ios::binary) << content;
}

TEST(FontFileBytesTest, AFileIsMappedByteForByteAndNothingElseMaps) {
  const testing::TemporaryFolder folder;
  const std::string content("\0\1true\xfftype", 11);
  Write(folder.Path() / "font.ttf", content);
  Write(folder.Path() / "empty.ttf", "");

  const auto bytes = FontFileBytes::Map(folder.Path() / "font.ttf");
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size()), content);
  EXPECT_EQ(FontFileBytes::Map(folder.Path() / "empty.ttf"), nullptr);
  EXPECT_EQ(FontFileBytes::Map(folder.Path() / "missing.ttf"), nullptr);
  EXPECT_EQ(FontFileBytes::Map(folder.Path()), nullptr);
}

}  // namespace
}  // namespace stavo
