/*
 * Turns parsed rich text into placed characters for a rectangle. BreakLines measures each
 * character through a Measurer and wraps the text into lines; LayOutText then drops or shortens
 * what overflows, as the style's overflow mode says, and aligns the rest. Along the way it clears
 * the layout's fits flag when something is too wide or too high, which the label's search for a
 * font size relies on. CertainlyOverflows foresees that result from the font's line height alone,
 * so its conditions must keep in step with how LayOutText measures lines.
 */
#include "Engine/UI/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "Engine/UI/Fonts/FontCache.h"

namespace stavo {
namespace {

constexpr char32_t kEllipsis = 0x2026;
constexpr float kSlack = 0.5f;  // rounding to whole pixels may push a fitting text over by less

// A no-break space is not among these, so it gives no place to break and counts in a line's width.
bool IsBlank(char32_t character) { return character == ' ' || character == '\t' || character == 0x3000; }

// Chinese, Japanese and Korean text breaks between any two of its characters.
bool BreaksAnywhere(char32_t character) {
  // The ranges take in the scripts' punctuation and the full-width forms as well.
  return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xAC00 && character <= 0xD7AF) ||
         (character >= 0xF900 && character <= 0xFAFF) || (character >= 0xFF00 && character <= 0xFFEF) ||
         (character >= 0x20000 && character <= 0x2FFFF);
}

// The pixel size a character is drawn at: the label's, or its markup's.
int PixelSizeOf(const TextStyle& style, const RichTextGlyph* glyph, float scale) {
  float size = style.fontSize;
  // A size in the markup replaces the label's; otherwise its factor applies. A label size of 44
  // with factor 1.5 at scale 0.5 gives 33 pixels.
  if (glyph != nullptr) size = glyph->size ? *glyph->size : size * glyph->sizeFactor;
  // At least one pixel, so a tiny scale never asks for a face of size 0.
  return std::max(1, static_cast<int>(std::lround(size * scale)));
}

// A character with its font and metrics, before it has a place.
struct Measured {
  char32_t character = 0;
  // The index into the parsed text's glyphs, or kNoSource for an ellipsis the layout added.
  std::size_t source = 0;
  // Points into the parsed text, which must stay in place while the text is laid out.
  const RichTextGlyph* glyph = nullptr;
  // Null when no face was found for the character. It is passed on into the finished layout, so
  // the face has to outlive the Measurer.
  TtfFont* font = nullptr;
  GlyphMetrics metrics;
  float advance = 0;
  float kerning = 0;  // against the character before it on its line
  float ascent = 0;
  float descent = 0;
  float lineSkip = 0;
};

struct Line {
  std::vector<Measured> glyphs;
  // Of the label's own font, for lines without characters.
  float ascent = 0;
  float descent = 0;
  float lineSkip = 0;

  // Blanks at the end do not count: "word " is as wide as "word", so they neither shift centred
  // text nor make a line too wide.
  float Width() const {
    std::size_t end = glyphs.size();
    while (end > 0 && IsBlank(glyphs[end - 1].character)) --end;
    float width = 0;
    for (std::size_t index = 0; index < end; ++index) width += glyphs[index].kerning + glyphs[index].advance;
    return width;
  }
};

// Measures characters in the faces of one style and scale, keeping the faces it has asked the
// cache for. It refers to the style, which must outlive it.
class Measurer {
 public:
  Measurer(const TextStyle& style, float scale) : style_(style), scale_(scale) {}

  Measured Measure(char32_t character, const RichTextGlyph* glyph) {
    const bool bold = style_.bold || (glyph != nullptr && glyph->bold);
    const int pixelSize = PixelSizeOf(style_, glyph, scale_);
    Measured measured;
    measured.character = character;
    measured.glyph = glyph;
    if (TtfFont* font = Faces(bold, pixelSize).For(character)) {
      measured.font = font;
      measured.metrics = font->Metrics(character);
      measured.advance = static_cast<float>(measured.metrics.advance);
      measured.ascent = static_cast<float>(font->ascent());
      measured.descent = static_cast<float>(font->descent());
      measured.lineSkip = static_cast<float>(font->lineSkip());
    } else {
      // Without a font the character still takes up room: at 20 pixels it is 10 wide, 16 above the
      // baseline and 4 below it.
      const auto size = static_cast<float>(pixelSize);
      measured.advance = size / 2;
      measured.ascent = size * 0.8f;
      measured.descent = size * 0.2f;
      measured.lineSkip = size;
    }
    // The source and the kerning depend on the character's place, so the caller fills them in.
    return measured;
  }

  float Kerning(const Measured& previous, const Measured& next) const {
    // Kerning is defined within one face; a change of size, weight or fallback font between two
    // characters gives none.
    if (previous.font == nullptr || previous.font != next.font) return 0;
    return static_cast<float>(previous.font->Kerning(previous.character, next.character));
  }

  Line EmptyLine() {
    // A blank in the label's own style stands for the line's height until it has characters.
    const Measured base = Measure(' ', nullptr);
    Line line;
    line.ascent = base.ascent;
    line.descent = base.descent;
    line.lineSkip = base.lineSkip;
    return line;
  }

 private:
  FontFaces& Faces(bool bold, int pixelSize) {
    const auto key = std::make_pair(bold, pixelSize);
    auto found = faces_.find(key);
    if (found == faces_.end()) {
      found = faces_.emplace(key, FontCache::Instance().Faces(style_.fontName, bold, pixelSize)).first;
    }
    // Later insertions leave references into a map valid.
    return found->second;
  }

  const TextStyle& style_;
  float scale_;
  std::map<std::pair<bool, int>, FontFaces> faces_;
};

float LineAscent(const Line& line) {
  // The label's own font counts only for an empty line, so a line wholly in small markup is lower
  // than the label's normal one.
  float ascent = line.glyphs.empty() ? line.ascent : 0;
  for (const Measured& glyph : line.glyphs) ascent = std::max(ascent, glyph.ascent);
  return ascent;
}
float LineDescent(const Line& line) {
  float descent = line.glyphs.empty() ? line.descent : 0;
  for (const Measured& glyph : line.glyphs) descent = std::max(descent, glyph.descent);
  return descent;
}
float LineSkip(const Line& line) {
  float skip = line.glyphs.empty() ? line.lineSkip : 0;
  for (const Measured& glyph : line.glyphs) skip = std::max(skip, glyph.lineSkip);
  return skip;
}

// Moves the characters after the last place the line may break at (after a blank, around characters
// that break anywhere) to a new line; with no such place, only `next` starts the new line.
Line SplitForWrap(Line& line, const Measured& next) {
  const std::size_t size = line.glyphs.size();
  // Zero means no place found yet. The line must not be empty, which BreakLines checks before
  // calling.
  std::size_t breakAt = BreaksAnywhere(next.character) ? size : 0;  // the characters before it stay
  // Searches backwards for the last place. With "one tw" on the line and "o" next, it stops after
  // the blank at 4: "one " stays and "tw" moves down.
  for (std::size_t index = size; breakAt == 0 && index > 0; --index) {
    const char32_t before = line.glyphs[index - 1].character;
    const bool afterBreaksAnywhere = index < size && BreaksAnywhere(line.glyphs[index].character);
    if (IsBlank(before) || BreaksAnywhere(before) || afterBreaksAnywhere) breakAt = index;
  }
  // A single long word is cut here: the whole line stays and the rest is empty.
  if (breakAt == 0) breakAt = line.glyphs.size();
  Line rest;
  rest.ascent = line.ascent;
  rest.descent = line.descent;
  rest.lineSkip = line.lineSkip;
  rest.glyphs.assign(line.glyphs.begin() + static_cast<std::ptrdiff_t>(breakAt), line.glyphs.end());
  line.glyphs.resize(breakAt);
  // Its kerning was against a character that is now on the line above.
  if (!rest.glyphs.empty()) rest.glyphs.front().kerning = 0;
  return rest;
}

std::vector<Line> BreakLines(const ParsedRichText& text, const TextStyle& style, float width, Measurer& measurer) {
  // There is at least one line even for an empty text, which LayOutText needs when it reads the
  // last one.
  std::vector<Line> lines{measurer.EmptyLine()};
  float pen = 0;
  for (std::size_t index = 0; index < text.glyphs.size(); ++index) {
    const RichTextGlyph& glyph = text.glyphs[index];
    if (glyph.lineBreak) {
      lines.push_back(measurer.EmptyLine());
      pen = 0;
      continue;
    }
    Measured measured = measurer.Measure(glyph.character, &glyph);
    measured.source = index;
    Line* line = &lines.back();
    if (!line->glyphs.empty()) measured.kerning = measurer.Kerning(line->glyphs.back(), measured);
    // A blank never wraps but hangs over the edge, and the first character of a line stays however
    // wide it is, so every line makes progress.
    if (style.wrap && !line->glyphs.empty() && !IsBlank(measured.character) &&
        pen + measured.kerning + measured.advance > width + kSlack) {
      Line rest = SplitForWrap(*line, measured);
      lines.push_back(std::move(rest));
      line = &lines.back();
      pen = 0;
      // The pen goes on after the characters that moved down with the break, which may be none.
      for (const Measured& moved : line->glyphs) pen += moved.kerning + moved.advance;
      // The character before it may have changed with the split.
      measured.kerning = line->glyphs.empty() ? 0 : measurer.Kerning(line->glyphs.back(), measured);
    }
    pen += measured.kerning + measured.advance;
    line->glyphs.push_back(measured);
  }
  return lines;
}

// Ends the line with an ellipsis, dropping characters until both fit the width.
void Ellipsise(Line& line, float width, Measurer& measurer) {
  // Taken before any character is dropped, so the ellipsis gets the size, colour and link of the
  // line's former last character.
  const RichTextGlyph* style = line.glyphs.empty() ? nullptr : line.glyphs.back().glyph;
  Measured ellipsis = measurer.Measure(kEllipsis, style);
  // Belongs to no character of the text, which is how LinkScreenPoint knows to pass it over.
  ellipsis.source = LaidOutGlyph::kNoSource;
  while (!line.glyphs.empty() && line.Width() + ellipsis.advance > width + kSlack) line.glyphs.pop_back();
  while (!line.glyphs.empty() && IsBlank(line.glyphs.back().character)) line.glyphs.pop_back();
  // Added even when it is wider than the area by itself, so a cut line is never left blank.
  line.glyphs.push_back(ellipsis);
}

}  // namespace

// True is a proof that LayOutText would report no fit; false only means that the text has to be
// laid out to know.
bool CertainlyOverflows(const ParsedRichText& text, const TextStyle& style, ScreenRect area, float scale) {
  // With a negative spacing a later line may end above the first one.
  if (!(style.lineSpacing >= 0)) return false;
  const int pixelSize = PixelSizeOf(style, nullptr, scale);
  TtfFont* font = FontCache::Instance().Faces(style.fontName, style.bold, pixelSize).chosen();
  // A negative line skip would move later lines up, just as a negative spacing does.
  if (font == nullptr || font->lineSkip() < 0) return false;
  // The characters a layout may draw: the text's, the blank an empty line is measured by, the ellipsis.
  const auto inTheFont = [&](char32_t character) { return font->HasGlyph(character); };
  // A character taken from another face could make its line lower than this font's, and the proof
  // would fail.
  if (!inTheFont(' ') || (style.overflow == TextOverflow::Ellipsis && !inTheFont(kEllipsis))) return false;
  for (const RichTextGlyph& glyph : text.glyphs) {
    if (glyph.lineBreak) continue;
    // Bold markup in a label that is not bold is drawn in another face.
    if (glyph.bold && !style.bold) return false;
    // Compared in whole pixels, so a markup size that rounds to the label's own passes.
    if (PixelSizeOf(style, &glyph, scale) != pixelSize || !inTheFont(glyph.character)) return false;
  }
  // Every line then is as high as the font's, the first one is never dropped, and the text is at least
  // one line high.
  const float areaHeight = area.max.y - area.min.y;
  // Uses the same slack as LayOutText. An ascent of 30 and a descent of 8 overflow an area 36
  // high, as 38 is more than 36.5.
  return static_cast<float>(font->ascent()) + static_cast<float>(font->descent()) > areaHeight + kSlack;
}

TextLayout LayOutText(const ParsedRichText& text, const TextStyle& style, ScreenRect area, float scale) {
  const float areaWidth = area.max.x - area.min.x;
  const float areaHeight = area.max.y - area.min.y;
  Measurer measurer(style, scale);
  std::vector<Line> lines = BreakLines(text, style, areaWidth, measurer);

  TextLayout layout;
  layout.fontSize = style.fontSize;
  // In Overflow mode nothing is removed, but fits is still cleared below.
  const bool cuts = style.overflow != TextOverflow::Overflow;

  // Baselines, measured downwards from the first line's top.
  std::vector<float> baselines;
  float baseline = 0;
  for (std::size_t index = 0; index < lines.size(); ++index) {
    // With an ascent of 16, a line skip of 20 and a spacing of 1.5 the baselines are 16, 46 and
    // 76.
    baseline = index == 0 ? LineAscent(lines[0]) : baseline + LineSkip(lines[index]) * style.lineSpacing;
    // The first line stays even when it is too high, so lines and baselines are never empty. With
    // a descent of 4 in an area 60 high, the line at 46 ends at 50 and stays, and the one at 76 is
    // dropped.
    if (cuts && index > 0 && baseline + LineDescent(lines[index]) > areaHeight + kSlack) {
      lines.resize(index);
      layout.fits = false;
      break;
    }
    baselines.push_back(baseline);
  }
  for (std::size_t index = 0; index < lines.size(); ++index) {
    Line& line = lines[index];
    const bool tooWide = line.Width() > areaWidth + kSlack;
    if (tooWide) layout.fits = false;
    const bool last = index + 1 == lines.size();
    // A last line that is narrow enough still gets the ellipsis once fits is false, which is how
    // dropped lines show.
    if (style.overflow == TextOverflow::Ellipsis && (tooWide || (last && !layout.fits))) {
      Ellipsise(line, areaWidth, measurer);
    } else if (style.overflow == TextOverflow::Truncate && tooWide) {
      while (!line.glyphs.empty() && line.Width() > areaWidth + kSlack) line.glyphs.pop_back();
    }
  }

  // Read after the shortening, as an ellipsis may change the last line's descent.
  layout.height = baselines.back() + LineDescent(lines.back());
  // Catches a first line that is too high alone, and the lines Overflow mode keeps.
  if (layout.height > areaHeight + kSlack) layout.fits = false;
  float down = 0;  // from the rectangle's top to the text's top
  // Negative when the text is higher than the area, which then sticks out equally at the top and
  // the bottom.
  if (style.vertical == VerticalTextAlignment::Middle) down = (areaHeight - layout.height) / 2;
  if (style.vertical == VerticalTextAlignment::Bottom) down = areaHeight - layout.height;

  for (std::size_t index = 0; index < lines.size(); ++index) {
    const Line& line = lines[index];
    const float width = line.Width();
    layout.width = std::max(layout.width, width);
    float left = 0;
    if (style.horizontal == HorizontalTextAlignment::Center) left = (areaWidth - width) / 2;
    if (style.horizontal == HorizontalTextAlignment::Right) left = areaWidth - width;
    // Screen y grows upwards, so the distances measured downwards are subtracted from the top
    // edge. Whole pixels here keep Draw's cast to int from cutting off a fraction.
    const float lineBaseline = std::round(area.max.y - down - baselines[index]);
    LaidOutLine& laidOut = layout.lines.emplace_back();
    // Taken before the line's characters are added, so they follow from this index on without a
    // gap.
    laidOut.firstGlyph = layout.glyphs.size();
    laidOut.glyphCount = line.glyphs.size();
    laidOut.baseline = lineBaseline;
    laidOut.top = lineBaseline + LineAscent(line);
    laidOut.bottom = lineBaseline - LineDescent(line);
    laidOut.left = std::round(area.min.x + left);
    laidOut.width = width;
    float pen = laidOut.left;
    for (const Measured& measured : line.glyphs) {
      pen += measured.kerning;
      LaidOutGlyph& glyph = layout.glyphs.emplace_back();
      glyph.character = measured.character;
      // Only the drawn place is rounded; the pen keeps its fraction so errors do not add up.
      // Advances of 7.5 from 0 draw at 0, 8 and 15.
      glyph.penX = std::round(pen);
      glyph.baseline = lineBaseline;
      // As high as the whole line, so a link is also found above and below its small letters.
      glyph.cell = {{glyph.penX, laidOut.bottom}, {glyph.penX + measured.advance, laidOut.top}};
      glyph.ink = measured.font == nullptr
                      ? glyph.cell
                      : ScreenRect{{glyph.penX + static_cast<float>(measured.metrics.minX),
                                    lineBaseline + static_cast<float>(measured.metrics.minY)},
                                   {glyph.penX + static_cast<float>(measured.metrics.maxX),
                                    lineBaseline + static_cast<float>(measured.metrics.maxY)}};
      // A blank has no ink: its box shrinks to a point at the cell's lower left.
      if (IsBlank(measured.character)) glyph.ink = {glyph.cell.min, {glyph.cell.min.x, glyph.cell.min.y}};
      glyph.font = measured.font;
      glyph.source = measured.source;
      // Link and colour are copied, so the finished layout does not point into the parsed text.
      if (measured.glyph != nullptr) {
        glyph.link = measured.glyph->link;
        glyph.color = measured.glyph->color;
      }
      pen += measured.advance;
    }
  }
  return layout;
}

}  // namespace stavo
