#pragma once
// One font file opened once for every pixel size it is drawn at: its TTF_Font is set to the size of
// the font that uses it next. Opening a face parses the file's tables and prepares its shaping tables
// anew, which costs far more than changing its size, and a label's size search opens a size for each
// try. Owns its TTF_Font and shares the file's bytes, which the face reads from while it lives. Main
// thread only.

#include <memory>
#include <utility>

#include "Engine/UI/Fonts/FontFileBytes.h"

struct _TTF_Font;

namespace stavo {

class TtfFace {
 public:
  // None when the bytes are not a font that opens at that size; TTF must have been started.
  static std::unique_ptr<TtfFace> Open(std::shared_ptr<const FontFileBytes> file, int pixelSize);
  ~TtfFace();
  TtfFace(const TtfFace&) = delete;
  TtfFace& operator=(const TtfFace&) = delete;

  // The face at the pixel size, ready for TTF's calls; none when it cannot take that size.
  _TTF_Font* At(int pixelSize);

 private:
  TtfFace(std::shared_ptr<const FontFileBytes> file, _TTF_Font* font, int pixelSize)
      : file_(std::move(file)), font_(font), pixelSize_(pixelSize) {}

  std::shared_ptr<const FontFileBytes> file_;
  _TTF_Font* font_;
  int pixelSize_;
};

}  // namespace stavo
