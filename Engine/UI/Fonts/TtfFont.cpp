#include "Engine/UI/Fonts/TtfFont.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

namespace stavo {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

std::unique_ptr<TtfFont> TtfFont::Open(std::shared_ptr<const FontFileBytes> file, int pixelSize) {
  if (!file || file->size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return nullptr;
  SDL_RWops* stream = SDL_RWFromConstMem(file->data(), static_cast<int>(file->size()));
  if (stream == nullptr) return nullptr;
  // TTF closes the stream with the font, and also when the bytes are no font.
  TTF_Font* font = TTF_OpenFontRW(stream, 1, std::max(1, pixelSize));
  if (font == nullptr) return nullptr;
  return std::unique_ptr<TtfFont>(new TtfFont(std::move(file), font, std::max(1, pixelSize)));
}

TtfFont::TtfFont(std::shared_ptr<const FontFileBytes> file, _TTF_Font* font, int pixelSize)
    : file_(std::move(file)),
      font_(font),
      pixelSize_(pixelSize),
      ascent_(TTF_FontAscent(font)),
      descent_(-TTF_FontDescent(font)),
      lineSkip_(TTF_FontLineSkip(font)) {
  TTF_SetFontKerning(font_, 1);
}

TtfFont::~TtfFont() { TTF_CloseFont(font_); }

bool TtfFont::HasGlyph(char32_t character) const { return TTF_GlyphIsProvided32(font_, character) != 0; }

GlyphMetrics TtfFont::Metrics(char32_t character) const {
  GlyphMetrics metrics;
  if (TTF_GlyphMetrics32(font_, character, &metrics.minX, &metrics.maxX, &metrics.minY, &metrics.maxY,
                         &metrics.advance) != 0) {
    return {};
  }
  return metrics;
}

int TtfFont::Kerning(char32_t previous, char32_t character) const {
  return TTF_GetFontKerningSizeGlyphs32(font_, previous, character);
}

const GlyphBitmap& TtfFont::Bitmap(char32_t character) {
  if (const auto known = bitmaps_.find(character); known != bitmaps_.end()) return known->second;
  return bitmaps_.emplace(character, Rasterise(character)).first->second;
}

// TTF draws the character into a surface whose top row is the ascent line and whose pen origin is left
// of any ink that reaches left of the pen; the blank margin is cropped so drawing touches only ink.
GlyphBitmap TtfFont::Rasterise(char32_t character) const {
  GlyphBitmap bitmap;
  Surface surface(TTF_RenderGlyph32_Blended(font_, character, SDL_Color{255, 255, 255, 255}));
  if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  }
  if (!surface || SDL_LockSurface(surface.get()) != 0) return bitmap;
  const auto rowAt = [&](int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
  };
  const auto alpha = [](std::uint32_t pixel) { return static_cast<std::uint8_t>(pixel >> 24); };
  const auto inked = [&](std::uint32_t pixel) { return alpha(pixel) != 0; };
  // Each row is searched from either end for its first and last inked pixel only.
  int minX = surface->w, minY = surface->h, maxX = -1, maxY = -1;
  for (int y = 0; y < surface->h; ++y) {
    const std::uint32_t* row = rowAt(y);
    const std::uint32_t* end = row + surface->w;
    const std::uint32_t* first = std::find_if(row, end, inked);
    if (first == end) continue;
    const std::uint32_t* last = std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(first), inked).base();
    minX = std::min(minX, static_cast<int>(first - row));
    maxX = std::max(maxX, static_cast<int>(last - row) - 1);
    minY = std::min(minY, y);
    maxY = y;
  }
  if (maxX >= 0) {
    const int penX = std::max(0, -Metrics(character).minX);
    bitmap.width = maxX - minX + 1;
    bitmap.height = maxY - minY + 1;
    bitmap.left = minX - penX;
    bitmap.top = ascent_ - minY;
    bitmap.coverage.reserve(static_cast<std::size_t>(bitmap.width * bitmap.height));
    for (int y = minY; y <= maxY; ++y) {
      const std::uint32_t* row = rowAt(y);
      for (int x = minX; x <= maxX; ++x) bitmap.coverage.push_back(alpha(row[x]));
    }
  }
  SDL_UnlockSurface(surface.get());
  return bitmap;
}

}  // namespace stavo
