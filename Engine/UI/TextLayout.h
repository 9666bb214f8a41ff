#pragma once
// Where the characters of a text go in a rectangle: lines broken at the rectangle's width, aligned,
// cut where they overflow, each character in its font's real metrics (advance, kerning, ascent, line
// height). The same layout serves hit tests, sizing and drawing, so what is found under a point is what
// is drawn there. Without any font the characters are fixed cells half the size wide and one size high.
// Main thread only (it opens fonts through the process-wide cache).

#include <cstddef>
#include <string>
#include <vector>

#include "Engine/Rendering/Color.h"
#include "Engine/UI/RichText.h"
#include "Engine/UI/ScreenRect.h"

namespace stavo {

class TtfFont;

// Justified text is laid out as left-aligned text.
enum class HorizontalTextAlignment { Left, Center, Right, Justified };
enum class VerticalTextAlignment { Top, Middle, Bottom };
// Overflow draws what does not fit; Truncate drops the lines below the rectangle (and, without
// wrapping, the characters right of it); Ellipsis drops the same and ends the last line kept with "…".
enum class TextOverflow { Overflow, Truncate, Ellipsis };

struct TextStyle {
  std::string fontName;
  // In canvas units.
  float fontSize = 36;
  bool bold = false;
  HorizontalTextAlignment horizontal = HorizontalTextAlignment::Left;
  VerticalTextAlignment vertical = VerticalTextAlignment::Top;
  bool wrap = true;
  TextOverflow overflow = TextOverflow::Overflow;
  // Times the font's line height from one baseline to the next.
  float lineSpacing = 1;

  bool operator==(const TextStyle&) const = default;
};

struct LaidOutGlyph {
  char32_t character = 0;
  // The pen's advance across the line's height: what a point hits and where a caret stands.
  ScreenRect cell;
  // Where the font puts ink, from its metrics (empty for blanks).
  ScreenRect ink;
  // The baseline's height and the pen's position on it, in whole pixels.
  float baseline = 0;
  float penX = 0;
  int link = -1;
  std::optional<Color> color;
  // None in fixed cells.
  TtfFont* font = nullptr;
  // Index into the parsed glyphs; kNoSource for an inserted ellipsis.
  std::size_t source = 0;

  static constexpr std::size_t kNoSource = static_cast<std::size_t>(-1);
};

struct LaidOutLine {
  std::size_t firstGlyph = 0;
  std::size_t glyphCount = 0;
  float top = 0;
  float baseline = 0;
  float bottom = 0;
  // From the line's first pen position to its last advance, trailing blanks left out.
  float left = 0;
  float width = 0;
};

struct TextLayout {
  std::vector<LaidOutGlyph> glyphs;
  std::vector<LaidOutLine> lines;
  // From the first line's top to the last line's bottom, and the widest line.
  float width = 0;
  float height = 0;
  // Nothing had to be dropped or overflow the rectangle.
  bool fits = true;
  // The size laid out at, in canvas units.
  float fontSize = 0;
};

// `area` and the result in screen pixels; `scale` screen pixels per canvas unit.
TextLayout LayOutText(const ParsedRichText& text, const TextStyle& style, ScreenRect area, float scale);

// Whether LayOutText with the same arguments certainly gives a layout that does not fit, told from the
// font's line height alone when every character is drawn in the label's own font at its size: that
// costs no character's measuring, and so not the hinting setup of a size the face was not set to. False
// when it may fit or cannot be told so.
bool CertainlyOverflows(const ParsedRichText& text, const TextStyle& style, ScreenRect area, float scale);

}  // namespace stavo
