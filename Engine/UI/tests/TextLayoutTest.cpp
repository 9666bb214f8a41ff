// A size search rejects a size without laying it out only where the layout would not fit either, so
// that it picks the size it picked when it laid every size out.

#include "Engine/UI/TextLayout.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "Engine/UI/RichText.h"

namespace stavo {
namespace {

// Words, blanks, line breaks, markup that changes the font, and characters the default font lacks.
constexpr std::array<const char*, 14> kPieces{"Play", "0", "PLOVIX", "Settings", " ", " ", "1,250", "<br>",
                                              "<b>Best</b>", "<size=150%>Ranks</size>", "<size=20>A</size>",
                                              "\xe2\x80\xa6", "\xe4\xbd\xa0\xe5\xa5\xbd", "\xd0\x96yj"};

std::string RandomText(std::mt19937& random) {
  std::string text;
  const int pieces = std::uniform_int_distribution(0, 6)(random);
  for (int index = 0; index < pieces; ++index) {
    text += kPieces[std::uniform_int_distribution<std::size_t>(0, kPieces.size() - 1)(random)];
  }
  return text;
}

TEST(TextLayoutTest, ATextThatCertainlyOverflowsDoesNotFitWhenLaidOut) {
  std::mt19937 random(20261229);
  const std::array<float, 4> spacings{0, 0.5f, 1, 1.5f};
  const std::array<float, 3> scales{1, 0.75f, 1.3333f};
  const std::array<TextOverflow, 3> overflows{TextOverflow::Overflow, TextOverflow::Truncate, TextOverflow::Ellipsis};
  int rejected = 0;
  for (int trial = 0; trial < 3000; ++trial) {
    const ParsedRichText text = ParseRichText(RandomText(random));
    TextStyle style;
    style.fontSize = static_cast<float>(std::uniform_int_distribution(4, 150)(random));
    style.bold = std::uniform_int_distribution(0, 3)(random) == 0;
    style.wrap = std::uniform_int_distribution(0, 1)(random) == 1;
    style.overflow = overflows[std::uniform_int_distribution<std::size_t>(0, overflows.size() - 1)(random)];
    style.lineSpacing = spacings[std::uniform_int_distribution<std::size_t>(0, spacings.size() - 1)(random)];
    const float scale = scales[std::uniform_int_distribution<std::size_t>(0, scales.size() - 1)(random)];
    const float width = static_cast<float>(std::uniform_int_distribution(10, 900)(random));
    const float height = static_cast<float>(std::uniform_int_distribution(5, 300)(random));
    const ScreenRect area{{13, 7}, {13 + width, 7 + height}};
    if (!CertainlyOverflows(text, style, area, scale)) continue;
    ++rejected;
    SCOPED_TRACE(text.plainText + " at " + std::to_string(style.fontSize) + " in " + std::to_string(width) + "x" +
                 std::to_string(height));
    EXPECT_FALSE(LayOutText(text, style, area, scale).fits);
  }
  // The cases reach the rejection often enough to mean something.
  EXPECT_GT(rejected, 300);
}

}  // namespace
}  // namespace stavo
