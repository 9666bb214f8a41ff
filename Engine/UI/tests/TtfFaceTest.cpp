// A face shared by a file's sizes measures and draws each size as a face opened at that size alone,
// whatever sizes it was set to before.

#include "Engine/UI/Fonts/TtfFace.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "Engine/UI/Fonts/FontAliases.h"
#include "Engine/UI/Fonts/FontFiles.h"
#include "Engine/UI/Fonts/TtfFont.h"
#include "Engine/UI/Fonts/TtfLibrary.h"

namespace stavo {
namespace {

constexpr std::u32string_view kCharacters = U"AVTo.jy\u00e9\u0416";

void ExpectSameFont(TtfFont& shared, TtfFont& alone) {
  EXPECT_EQ(shared.ascent(), alone.ascent());
  EXPECT_EQ(shared.descent(), alone.descent());
  EXPECT_EQ(shared.lineSkip(), alone.lineSkip());
  char32_t previous = 0;
  for (const char32_t character : kCharacters) {
    const GlyphMetrics a = shared.Metrics(character);
    const GlyphMetrics b = alone.Metrics(character);
    EXPECT_EQ(a.minX, b.minX);
    EXPECT_EQ(a.maxX, b.maxX);
    EXPECT_EQ(a.minY, b.minY);
    EXPECT_EQ(a.maxY, b.maxY);
    EXPECT_EQ(a.advance, b.advance);
    if (previous != 0) {
      EXPECT_EQ(shared.Kerning(previous, character), alone.Kerning(previous, character));
    }
    const GlyphBitmap& drawn = shared.Bitmap(character);
    const GlyphBitmap& expected = alone.Bitmap(character);
    EXPECT_EQ(drawn.width, expected.width);
    EXPECT_EQ(drawn.height, expected.height);
    EXPECT_EQ(drawn.left, expected.left);
    EXPECT_EQ(drawn.top, expected.top);
    EXPECT_EQ(drawn.coverage, expected.coverage);
    previous = character;
  }
}

TEST(TtfFaceTest, EverySizeOfASharedFaceIsTheSizeOpenedAlone) {
  const TtfLibrary library;
  ASSERT_TRUE(library.started());
  const auto file = FindFontFile(FontFamilyFor("").regularFile);
  ASSERT_TRUE(file.has_value());
  const auto bytes = FontFileBytes::Map(*file);
  const auto shared = TtfFace::Open(bytes, 40);
  ASSERT_NE(shared, nullptr);
  // Measured and drawn in turns, as labels of several sizes and a size search ask for them.
  auto large = TtfFont::Open(*shared, 40);
  auto small = TtfFont::Open(*shared, 13);
  auto middle = TtfFont::Open(*shared, 27);
  ASSERT_TRUE(large && small && middle);
  for (const auto& [font, size] : {std::pair{&small, 13}, std::pair{&large, 40}, std::pair{&middle, 27}}) {
    const auto face = TtfFace::Open(bytes, size);
    ASSERT_NE(face, nullptr);
    const auto alone = TtfFont::Open(*face, size);
    ASSERT_NE(alone, nullptr);
    SCOPED_TRACE(size);
    ExpectSameFont(**font, *alone);
  }
}

}  // namespace
}  // namespace stavo
