#pragma once
// One font file opened at one pixel size: its line metrics, each character's metrics and kerning, and
// each character rasterised once (anti-aliased coverage, kept while the font lives). Owns its TTF_Font
// and shares the file's bytes, which the font reads from for as long as it lives. Main thread only.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Engine/UI/Fonts/FontFileBytes.h"

struct _TTF_Font;

namespace stavo {

// In pixels; y grows upwards from the baseline.
struct GlyphMetrics {
  int minX = 0;
  int maxX = 0;
  int minY = 0;
  int maxY = 0;
  int advance = 0;
};

// A character's coverage (0 transparent … 255 covered), rows from the top down, placed `left` pixels
// right of the pen and `top` pixels above the baseline.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<std::uint8_t> coverage;
};

class TtfFont {
 public:
  // None when the bytes are not a font; TTF must have been started.
  static std::unique_ptr<TtfFont> Open(std::shared_ptr<const FontFileBytes> file, int pixelSize);
  ~TtfFont();
  TtfFont(const TtfFont&) = delete;
  TtfFont& operator=(const TtfFont&) = delete;

  int pixelSize() const { return pixelSize_; }
  // Above the baseline, positive.
  int ascent() const { return ascent_; }
  // Below the baseline, positive.
  int descent() const { return descent_; }
  // From one baseline to the next.
  int lineSkip() const { return lineSkip_; }

  bool HasGlyph(char32_t character) const;
  GlyphMetrics Metrics(char32_t character) const;
  // Added to the pen between the two characters.
  int Kerning(char32_t previous, char32_t character) const;
  // Rasterised on first use.
  const GlyphBitmap& Bitmap(char32_t character);

 private:
  TtfFont(std::shared_ptr<const FontFileBytes> file, _TTF_Font* font, int pixelSize);
  GlyphBitmap Rasterise(char32_t character) const;

  std::shared_ptr<const FontFileBytes> file_;
  _TTF_Font* font_;
  int pixelSize_;
  int ascent_;
  int descent_;
  int lineSkip_;
  std::unordered_map<char32_t, GlyphBitmap> bitmaps_;
};

}  // namespace stavo
