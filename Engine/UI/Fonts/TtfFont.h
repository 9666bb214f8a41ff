#pragma once
// One font file at one pixel size: its line metrics, and each character's metrics, kerning and
// anti-aliased coverage, asked of TTF once and kept while the font lives, as the face it draws with is
// shared by the file's other sizes and set to this size only when this font asks it something new. The
// face outlives the font. Main thread only.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Engine/UI/Fonts/TtfFace.h"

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
  // None when the face cannot take the size.
  static std::unique_ptr<TtfFont> Open(TtfFace& face, int pixelSize);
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
  TtfFont(TtfFace& face, int pixelSize, int ascent, int descent, int lineSkip)
      : face_(&face), pixelSize_(pixelSize), ascent_(ascent), descent_(descent), lineSkip_(lineSkip) {}
  GlyphBitmap Rasterise(char32_t character) const;

  TtfFace* face_;
  int pixelSize_;
  int ascent_;
  int descent_;
  int lineSkip_;
  mutable std::unordered_map<char32_t, GlyphMetrics> metrics_;
  // By the pair's characters, the previous one in the high half.
  mutable std::unordered_map<std::uint64_t, int> kernings_;
  std::unordered_map<char32_t, GlyphBitmap> bitmaps_;
};

}  // namespace stavo
