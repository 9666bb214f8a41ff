#include "Engine/UI/Fonts/TtfFont.h"

#include <SDL_ttf.h>

#include <algorithm>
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
  const auto alphaAt = [&](int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
  };
  int minX = surface->w, minY = surface->h, maxX = -1, maxY = -1;
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      if (alphaAt(x, y) == 0) continue;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
  }
  if (maxX >= 0) {
    const int penX = std::max(0, -Metrics(character).minX);
    bitmap.width = maxX - minX + 1;
    bitmap.height = maxY - minY + 1;
    bitmap.left = minX - penX;
    bitmap.top = ascent_ - minY;
    bitmap.coverage.reserve(static_cast<std::size_t>(bitmap.width * bitmap.height));
    for (int y = minY; y <= maxY; ++y) {
      for (int x = minX; x <= maxX; ++x) bitmap.coverage.push_back(alphaAt(x, y));
    }
  }
  SDL_UnlockSurface(surface.get());
  return bitmap;
}

}  // namespace stavo
