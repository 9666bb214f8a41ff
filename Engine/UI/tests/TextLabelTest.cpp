// Rich-text markup is not drawn, links are runs of drawn characters, and the label lays out, finds links
// and draws with the same real font metrics.

#include "Engine/UI/TextLabel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Engine/Testing/EngineTest.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RichText.h"

namespace stavo {
namespace {

// Checks the rich-text parser by itself, then a TextLabel from its text to its pixels. The parser
// turns markup into plain text, styled glyphs and links; the label lays these out in its
// rectangle, and drawing and link search are compared with that layout. The label tests share a
// fixture with one label of 200 x 100 pixels, which they change through setters before asking for
// layout() again. Layouts count y upwards and surface rows run downwards, so CentreOf() converts
// between them.
TEST(RichTextTest, TagsAreNotDrawnAndLinksCollectTheirCharacters) {
  const ParsedRichText parsed = ParseRichText(
      "<color=#91959D>Read the <color=#1078FC><b><link=\"tosLink\">Terms</link></b></color><br>and "
      "<link=privacyPolicyLink>Ünïcode</link> a < b</color>");
  // The less-than sign in "a < b" is drawn, although a closing bracket follows later in the text:
  // it does not open a tag.
  EXPECT_EQ(parsed.plainText, "Read the Terms\nand Ünïcode a < b");
  ASSERT_EQ(parsed.links.size(), 2u);
  EXPECT_EQ(parsed.links[0].linkId, "tosLink");
  EXPECT_EQ(parsed.links[0].linkText, "Terms");
  // This id is written without quotes in the markup, the first one with them; both come out bare.
  EXPECT_EQ(parsed.links[1].linkId, "privacyPolicyLink");
  EXPECT_EQ(parsed.links[1].linkText, "Ünïcode");
  // One glyph per code point: "Read the " (9) + "Terms" (5) + break + "and " (4) + 7 + " a < b" (6).
  EXPECT_EQ(parsed.glyphs.size(), 32u);
}

TEST(RichTextTest, AnUnclosedBracketIsDrawnAndAnUnclosedLinkRunsToTheEnd) {
  const ParsedRichText parsed = ParseRichText("<link=\"x\">tap <here");
  EXPECT_EQ(parsed.plainText, "tap <here");
  ASSERT_EQ(parsed.links.size(), 1u);
  EXPECT_EQ(parsed.links[0].linkText, "tap <here");
}

TEST(RichTextTest, StyleTagsNestAndEndInOrder) {
  // Glyphs 0 to 6 are the letters a to g, so each index below picks the letter with a certain set
  // of open tags.
  const ParsedRichText parsed = ParseRichText("a<b>b<color=#FF000080>c<size=50%>d</size>e</color></b>f<size=30>g");
  ASSERT_EQ(parsed.glyphs.size(), 7u);
  EXPECT_FALSE(parsed.glyphs[0].bold);
  EXPECT_TRUE(parsed.glyphs[1].bold);
  EXPECT_EQ(parsed.glyphs[2].color, Color::FromRgb8(255, 0, 0, 128));
  EXPECT_FLOAT_EQ(parsed.glyphs[3].sizeFactor, 0.5f);
  // The end of the size tag restores the factor for "e", while the colour still holds because its
  // own tag ends only after that letter.
  EXPECT_FLOAT_EQ(parsed.glyphs[4].sizeFactor, 1);
  EXPECT_TRUE(parsed.glyphs[4].color.has_value());
  EXPECT_FALSE(parsed.glyphs[5].bold || parsed.glyphs[5].color.has_value());
  // A size without a percent sign is absolute and lands in size; "50%" above became the factor
  // 0.5.
  EXPECT_EQ(parsed.glyphs[6].size, 30.0f);
  // PlainRichText() does no parsing: the tags themselves become text to draw.
  EXPECT_EQ(PlainRichText("<b>x</b>").plainText, "<b>x</b>");
}

constexpr Rgba8 kBackground{0, 0, 0, 255};

class TextLabelTest : public testing::EngineTest {
 protected:
  TextLabelTest() {
    SceneObject& object = NewObject("Label");
    rect = object.AddComponent<RectTransform>();
    // 200 x 100 pixels with its lower-left corner at the screen's (0, 0).
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({200, 100});
    label = object.AddComponent<TextLabel>();
    label->SetFontSize(20);
  }

  // The label drawn alone into a surface of the screen's lower-left 240 x 120 pixels.
  PixelSurface Drawn() const {
    // The surface reaches 40 pixels past the label's right edge and 20 above its top, so ink that
    // strays there is seen.
    PixelSurface surface(240, 120, kBackground);
    SurfaceTarget target(surface);
    // The last rectangle is the clip. It spans the whole surface here, so stray ink is not hidden
    // by it.
    UIDrawContext context{target, ScreenRectOf(*rect), {{0, 0}, {240, 120}}};
    label->Draw(context);
    return surface;
  }
  // The screen point at the centre of a surface pixel.
  static Vector2 CentreOf(const PixelSurface& surface, int x, int y) {
    // Row 0 is the top row. With 120 rows, y = 119 gives 0.5 and y = 0 gives 119.5.
    return {static_cast<float>(x) + 0.5f, static_cast<float>(surface.height() - y) - 0.5f};
  }
  // Tells whether some pixel with its centre in the box differs from the background. A box too
  // thin to hold a pixel centre gives false.
  static bool Lit(const PixelSurface& surface, const ScreenRect& box) {
    for (int y = 0; y < surface.height(); ++y) {
      for (int x = 0; x < surface.width(); ++x) {
        if (box.Contains(CentreOf(surface, x, y)) && !(surface.at(x, y) == kBackground)) return true;
      }
    }
    return false;
  }
  static ScreenRect Grown(ScreenRect box, float by) { return {{box.min.x - by, box.min.y - by}, {box.max.x + by, box.max.y + by}}; }

  Ref<RectTransform> rect;
  Ref<TextLabel> label;
};

TEST_F(TextLabelTest, TheTextIsDrawnInsideItsGlyphBoxesAndNowhereElse) {
  label->SetText("Hamburg <b>Quay</b>\njumpy");
  const PixelSurface surface = Drawn();
  const TextLayout& layout = label->layout();
  ASSERT_EQ(layout.lines.size(), 2u);
  for (const LaidOutGlyph& glyph : layout.glyphs) {
    // A space has a glyph in the layout but no ink to look for.
    if (glyph.character != ' ') {
      EXPECT_TRUE(Lit(surface, glyph.ink)) << static_cast<char>(glyph.character);
    }
  }
  for (int y = 0; y < surface.height(); ++y) {
    for (int x = 0; x < surface.width(); ++x) {
      bool inside = false;
      // The pixel of margin is for edge pixels that a glyph covers in part while their centres lie
      // just outside its box.
      for (const LaidOutGlyph& glyph : layout.glyphs) inside = inside || Grown(glyph.ink, 1).Contains(CentreOf(surface, x, y));
      if (!inside) {
        ASSERT_EQ(surface.at(x, y), kBackground) << x << "," << y;
      }
    }
  }
}

TEST_F(TextLabelTest, ALinkIsFoundUnderEveryPixelItIsDrawnAt) {
  // The link alone is red, so its pixels are told apart from the plain text's.
  label->SetText("See the long <color=#FF0000><link=\"a\">terms of service</link></color> here");
  const PixelSurface surface = Drawn();
  ASSERT_GE(label->layout().lines.size(), 2u);  // the link wraps
  int red = 0;
  for (int y = 0; y < surface.height(); ++y) {
    for (int x = 0; x < surface.width(); ++x) {
      const Rgba8 pixel = surface.at(x, y);
      // Gaps between letters are left out: the search may or may not report the link there.
      if (pixel == kBackground) continue;
      const int link = label->FindIntersectingLink(CentreOf(surface, x, y));
      // On black, red ink has no green at any coverage, and the plain text has as much green as
      // red. A pixel where both inks mix, with some green but less than red, fits neither branch
      // and is not checked.
      if (pixel.g == 0 && pixel.r > 0) {
        ++red;
        EXPECT_EQ(link, 0) << x << "," << y;
      } else if (pixel.g == pixel.r) {
        EXPECT_EQ(link, -1) << x << "," << y;
      }
    }
  }
  // Without this the loop would also pass if the link were not drawn at all.
  EXPECT_GT(red, 50);
  ASSERT_TRUE(label->LinkScreenPoint(0).has_value());
  EXPECT_EQ(label->FindIntersectingLink(*label->LinkScreenPoint(0)), 0);
  // The text has one link, index 0, so index 1 has no point.
  EXPECT_FALSE(label->LinkScreenPoint(1).has_value());
  EXPECT_EQ(label->FindIntersectingLink({500, 500}), -1);
}

TEST_F(TextLabelTest, WithoutARectangleNothingIsUnderAnyPoint) {
  // The object gets no RectTransform, so there is nothing to lay the text out in. Both queries
  // have to answer with their "none" values, although the text has a link.
  auto bare = NewObject("Bare").AddComponent<TextLabel>();
  bare->SetText("<link=\"a\">A</link>");
  EXPECT_EQ(bare->FindIntersectingLink({0, 0}), -1);
  EXPECT_FALSE(bare->LinkScreenPoint(0).has_value());
}

TEST_F(TextLabelTest, AlignmentPlacesTheTextInItsRectangle) {
  label->SetText("Mid");
  struct Case {
    HorizontalTextAlignment horizontal;
    VerticalTextAlignment vertical;
    float textX;  // 0 left edge, 0.5 centre, 1 right edge, of the line against the rectangle
    float textY;  // 0 bottom, 0.5 middle, 1 top, of the line's box
  };
  const Case cases[] = {
      {HorizontalTextAlignment::Left, VerticalTextAlignment::Top, 0, 1},
      {HorizontalTextAlignment::Center, VerticalTextAlignment::Middle, 0.5f, 0.5f},
      {HorizontalTextAlignment::Right, VerticalTextAlignment::Bottom, 1, 0},
      {HorizontalTextAlignment::Justified, VerticalTextAlignment::Top, 0, 1},
  };
  for (const Case& test : cases) {
    label->SetHorizontalAlignment(test.horizontal);
    label->SetVerticalAlignment(test.vertical);
    const LaidOutLine& line = label->layout().lines.at(0);
    // The same fraction is taken of the line and of the rectangle, and the two points must meet.
    // For Center and Middle, the middle of the line has to lie at (100, 50); for Right and Bottom,
    // its lower right corner at (200, 0).
    const float x = line.left + test.textX * line.width;
    const float y = line.bottom + test.textY * (line.top - line.bottom);
    EXPECT_NEAR(x, 200 * test.textX, 1) << static_cast<int>(test.horizontal);
    EXPECT_NEAR(y, 100 * test.textY, 1) << static_cast<int>(test.vertical);
  }
}

TEST_F(TextLabelTest, WrappingBreaksBetweenWordsWithinTheWidth) {
  label->SetText("alpha beta gamma delta epsilon zeta eta");
  struct Case {
    bool wrap;
    bool withinWidth;
  };
  for (const Case test : {Case{true, true}, Case{false, false}}) {
    label->SetWrapping(test.wrap);
    const TextLayout& layout = label->layout();
    // Unwrapped, the text stays on one line and runs past the 200 pixels; wrapped, it takes
    // several lines that keep within them.
    EXPECT_EQ(layout.lines.size() > 1, test.wrap);
    EXPECT_EQ(layout.width <= 200, test.withinWidth);
    for (const LaidOutLine& line : layout.lines) {
      const char32_t first = layout.glyphs[line.firstGlyph].character;
      const std::size_t source = layout.glyphs[line.firstGlyph].source;
      // The source of a glyph is its index in the plain text. A line may start at index 0 or right
      // after a space, so a break inside a word such as "epsilon" would fail here.
      EXPECT_TRUE(source == 0 || label->plainText()[source - 1] == ' ') << static_cast<char>(first);
    }
  }
}

TEST_F(TextLabelTest, TextThatDoesNotFitIsCutOrEllipsised) {
  label->SetText("one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen");
  label->SetFontSize(30);
  struct Case {
    TextOverflow overflow;
    bool staysInside;
    bool endsWithEllipsis;
  };
  for (const Case test : {Case{TextOverflow::Overflow, false, false}, Case{TextOverflow::Truncate, true, false},
                          Case{TextOverflow::Ellipsis, true, true}}) {
    label->SetOverflow(test.overflow);
    const TextLayout& layout = label->layout();
    // The flag speaks of the whole text, so it stays false even when cutting has made the rest fit
    // the rectangle.
    EXPECT_FALSE(layout.fits);
    // The rectangle's lower edge is at 0, so a last line below it has spilled out; half a pixel is
    // allowed for rounding.
    EXPECT_EQ(layout.lines.back().bottom >= -0.5f, test.staysInside) << static_cast<int>(test.overflow);
    EXPECT_EQ(layout.glyphs.back().character == U'\u2026', test.endsWithEllipsis);
    EXPECT_LE(layout.width, 200.5f);
  }
  // The loop leaves the overflow mode at Ellipsis, so the one long line is now cut at the width
  // and ends in the ellipsis character.
  label->SetWrapping(false);
  EXPECT_EQ(label->layout().lines.size(), 1u);
  EXPECT_EQ(label->layout().glyphs.back().character, U'\u2026');
  EXPECT_LE(label->layout().width, 200.5f);
}

TEST_F(TextLabelTest, AutoSizeTakesTheLargestSizeThatFits) {
  struct Case {
    const char* text;
    bool wraps;
  };
  for (const Case test : {Case{"a text that needs several lines at its largest size", true},
                          Case{"one line too wide at its largest size", false}}) {
    label->SetText(test.text);
    label->SetWrapping(test.wraps);
    label->SetAutoSize(true);
    label->SetFontSizeRange(8, 60);
    // Copied out before the size is set by hand, because layout() follows the label's current
    // settings.
    const float chosen = label->layout().fontSize;
    EXPECT_TRUE(label->layout().fits) << test.text;
    // Strictly between the limits, so the size came from the search and not from either end of the
    // range.
    EXPECT_GT(chosen, 8);
    EXPECT_LT(chosen, 60);
    label->SetAutoSize(false);
    // One unit more must no longer fit, with text and wrapping unchanged; this shows that the
    // search did not stop too early.
    label->SetFontSize(chosen + 1);
    EXPECT_FALSE(label->layout().fits) << test.text;
  }
}

TEST_F(TextLabelTest, CyrillicAndCjkCharactersAreDrawn) {
  label->SetText("Привет 你好 日本語 ひらがな 한국어");
  label->SetFontSize(18);
  const PixelSurface surface = Drawn();
  const TextLayout& layout = label->layout();
  // The first glyph is Cyrillic, so its font is the one the label uses for the alphabetic part of
  // the text.
  const TtfFont* latinFont = layout.glyphs.front().font;
  ASSERT_NE(latinFont, nullptr);
  for (const LaidOutGlyph& glyph : layout.glyphs) {
    if (glyph.character == ' ') continue;
    EXPECT_GT(glyph.ink.max.x - glyph.ink.min.x, 0);
    EXPECT_TRUE(Lit(surface, glyph.ink)) << static_cast<std::uint32_t>(glyph.character);
    // Ideographs, kana and Hangul syllables lie above U+2E80 and Cyrillic below it: U+041F for the
    // first letter, U+4F60 for the first ideograph. The former have to come from another font than
    // the latter.
    EXPECT_EQ(glyph.font == latinFont, glyph.character < 0x2E80) << static_cast<std::uint32_t>(glyph.character);
  }
}

TEST_F(TextLabelTest, BoldSizeAndColourTagsChangeTheDrawing) {
  label->SetText("x<b>x</b><size=200%>x</size><color=#00FF00>x</color>");
  const PixelSurface surface = Drawn();
  const TextLayout& layout = label->layout();
  ASSERT_EQ(layout.glyphs.size(), 4u);
  // Bold is drawn with a separate font, not by thickening the regular one's glyphs.
  EXPECT_NE(layout.glyphs[0].font, layout.glyphs[1].font);
  // At 200% the advance cell has to be twice as wide as the plain one, give or take two pixels.
  EXPECT_NEAR(layout.glyphs[2].cell.max.x - layout.glyphs[2].cell.min.x,
              2 * (layout.glyphs[0].cell.max.x - layout.glyphs[0].cell.min.x), 2);
  bool green = false;
  for (int y = 0; y < surface.height(); ++y) {
    for (int x = 0; x < surface.width(); ++x) {
      const Rgba8 pixel = surface.at(x, y);
      green = green || (pixel.g > 128 && pixel.r == 0 && layout.glyphs[3].ink.Contains(CentreOf(surface, x, y)));
    }
  }
  EXPECT_TRUE(green);
  // The four letters fit on one line, so the preferred width, which ignores wrapping, equals the
  // width laid out.
  EXPECT_NEAR(label->preferredWidth(), layout.width, 0.5f);
}

TEST_F(TextLabelTest, TheTintAndTheClipApply) {
  label->SetText("Clipped");
  label->SetColor({1, 0, 0, 1});
  PixelSurface surface(240, 120, kBackground);
  SurfaceTarget target(surface);
  // The clip keeps only the leftmost 30 pixels, and the final 0.5 is the opacity: full red comes
  // to 0.5 * 255 = 127.5, so no pixel may exceed 128.
  UIDrawContext context{target, ScreenRectOf(*rect), {{0, 0}, {30, 120}}, 1, 0.5f};
  label->Draw(context);
  bool drawn = false;
  for (int y = 0; y < surface.height(); ++y) {
    for (int x = 0; x < surface.width(); ++x) {
      const Rgba8 pixel = surface.at(x, y);
      if (pixel == kBackground) continue;
      drawn = true;
      EXPECT_LT(x, 30);
      EXPECT_EQ(pixel.g, 0);
      EXPECT_LE(pixel.r, 128);
    }
  }
  // Makes sure that something was left inside the clip for the checks above to look at.
  EXPECT_TRUE(drawn);
}

TEST_F(TextLabelTest, ItPrefersItsWidestLineAndTheLinesItWrapsToSoAFitterGrowsItDownwards) {
  label->SetText("short<br>a much longer second line that wraps at the width");
  // Height of a single line at the fixture's font size, measured on a label without a rectangle,
  // where nothing wraps.
  const float lineHeight = [&] {
    const auto probe = NewObject("Probe").AddComponent<TextLabel>();
    probe->SetFontSize(20);
    probe->SetText("short");
    return probe->preferredHeight();
  }();
  EXPECT_GT(label->preferredWidth(), 200);              // the unwrapped second line is the widest
  // One line for "short" and at least two for the rest, which is wider than the rectangle. Unlike
  // the preferred width, the preferred height takes wrapping into account.
  EXPECT_GE(label->preferredHeight(), 3 * lineHeight);  // the break, then the wrap at 200
  label->SetText("");
  EXPECT_FLOAT_EQ(label->preferredHeight(), 0);

  // Pinned at its top, as the consent texts are: the fitted label keeps its top edge.
  label->SetText("one two three four five six seven eight nine ten eleven twelve");
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({0, 1});
  rect->SetPivot({0, 1});
  rect->SetAnchoredPosition({0, -10});
  label->GetSceneObject().AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  // The fitter sets the new height during the frame, so the rectangle may be read only after it.
  Host().Step();
  EXPECT_GT(rect->size().y, lineHeight);
  EXPECT_FLOAT_EQ(rect->size().y, label->preferredHeight());
  // With anchor and pivot at the top, a change of height moves only the lower edge. top() counts
  // downwards, so the anchored y of -10 reads as 10.
  EXPECT_FLOAT_EQ(rect->top(), 10);
}

}  // namespace
}  // namespace stavo
