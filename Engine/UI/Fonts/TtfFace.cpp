#include "Engine/UI/Fonts/TtfFace.h"

#include <SDL_ttf.h>

#include <limits>
#include <utility>

namespace stavo {

std::unique_ptr<TtfFace> TtfFace::Open(std::shared_ptr<const FontFileBytes> file, int pixelSize) {
  if (!file || file->size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return nullptr;
  SDL_RWops* stream = SDL_RWFromConstMem(file->data(), static_cast<int>(file->size()));
  if (stream == nullptr) return nullptr;
  // TTF closes the stream with the font, and also when the bytes are no font.
  TTF_Font* font = TTF_OpenFontRW(stream, 1, pixelSize);
  if (font == nullptr) return nullptr;
  TTF_SetFontKerning(font, 1);
  return std::unique_ptr<TtfFace>(new TtfFace(std::move(file), font, pixelSize));
}

TtfFace::~TtfFace() { TTF_CloseFont(font_); }

_TTF_Font* TtfFace::At(int pixelSize) {
  if (pixelSize != pixelSize_) {
    // A size that failed leaves the face at none, so the next call sets a size again.
    pixelSize_ = TTF_SetFontSize(font_, pixelSize) == 0 ? pixelSize : 0;
    if (pixelSize_ == 0) return nullptr;
  }
  return font_;
}

}  // namespace stavo
