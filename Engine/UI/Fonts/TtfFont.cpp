#include "Engine/UI/Fonts/TtfFont.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <utility>

namespace stavo {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

std::unique_ptr<TtfFont> TtfFont::Open(TtfFace& face, int pixelSize) {
  TTF_Font* font = face.At(pixelSize);
  if (font == nullptr) return nullptr;
  return std::unique_ptr<TtfFont>(
      new TtfFont(face, pixelSize, TTF_FontAscent(font), -TTF_FontDescent(font), TTF_FontLineSkip(font)));
}

// Whether the file has the character does not depend on the size.
bool TtfFont::HasGlyph(char32_t character) const {
  TTF_Font* font = face_->At(pixelSize_);
  return font != nullptr && TTF_GlyphIsProvided32(font, character) != 0;
}

GlyphMetrics TtfFont::Metrics(char32_t character) const {
  const auto [slot, measuring] = metrics_.try_emplace(character);
  TTF_Font* font = measuring ? face_->At(pixelSize_) : nullptr;
  if (font != nullptr && TTF_GlyphMetrics32(font, character, &slot->second.minX, &slot->second.maxX, &slot->second.minY,
                                            &slot->second.maxY, &slot->second.advance) != 0) {
    slot->second = {};
  }
  return slot->second;
}

int TtfFont::Kerning(char32_t previous, char32_t character) const {
  const auto [slot, measuring] = kernings_.try_emplace(std::uint64_t{previous} << 32 | character, 0);
  if (measuring) {
    if (TTF_Font* font = face_->At(pixelSize_)) slot->second = TTF_GetFontKerningSizeGlyphs32(font, previous, character);
  }
  return slot->second;
}

const GlyphBitmap& TtfFont::Bitmap(char32_t character) {
  if (const auto known = bitmaps_.find(character); known != bitmaps_.end()) return known->second;
  return bitmaps_.emplace(character, Rasterise(character)).first->second;
}

// TTF draws the character into a surface whose top row is the ascent line and whose pen origin is left
// of any ink that reaches left of the pen; the blank margin is cropped so drawing touches only ink.
GlyphBitmap TtfFont::Rasterise(char32_t character) const {
  GlyphBitmap bitmap;
  TTF_Font* font = face_->At(pixelSize_);
  if (font == nullptr) return bitmap;
  Surface surface(TTF_RenderGlyph32_Blended(font, character, SDL_Color{255, 255, 255, 255}));
  if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  }
  if (!surface || SDL_LockSurface(surface.get()) != 0) return bitmap;
  const auto rowAt = [&](int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
  };
  const auto alpha = [](std::uint32_t pixel) { return static_cast<std::uint8_t>(pixel >> 24); };
  // Most of the surface is blank margin: a row's pixels are ORed together, which compiles to wide
  // operations, to skip the blank rows above and below the ink; within the ink's rows only the margins
  // left and right of the ink found so far are searched.
  const auto inkedRow = [&](int y) {
    const std::uint32_t* row = rowAt(y);
    std::uint32_t any = 0;
    for (int x = 0; x < surface->w; ++x) any |= row[x];
    return alpha(any) != 0;
  };
  int minY = 0;
  while (minY < surface->h && !inkedRow(minY)) ++minY;
  if (minY < surface->h) {
    int maxY = surface->h - 1;
    while (!inkedRow(maxY)) --maxY;
    int minX = surface->w, maxX = -1;
    for (int y = minY; y <= maxY; ++y) {
      const std::uint32_t* row = rowAt(y);
      for (int x = 0; x < minX; ++x) {
        if (alpha(row[x]) != 0) {
          minX = x;
          break;
        }
      }
      for (int x = surface->w - 1; x > maxX; --x) {
        if (alpha(row[x]) != 0) {
          maxX = x;
          break;
        }
      }
    }
    const int penX = std::max(0, -Metrics(character).minX);
    bitmap.width = maxX - minX + 1;
    bitmap.height = maxY - minY + 1;
    bitmap.left = minX - penX;
    bitmap.top = ascent_ - minY;
    bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width * bitmap.height));
    std::uint8_t* coverage = bitmap.coverage.data();
    for (int y = minY; y <= maxY; ++y) {
      const std::uint32_t* row = rowAt(y);
      for (int x = minX; x <= maxX; ++x) *coverage++ = alpha(row[x]);
    }
  }
  SDL_UnlockSurface(surface.get());
  return bitmap;
}

}  // namespace stavo
