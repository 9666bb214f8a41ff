#pragma once
// The fonts opened so far, by file and pixel size, for the whole process. Every label of one font and
// size shares one opened font and its rasterised characters: opening a face and rasterising glyphs cost
// far more than drawing them, and a screen shows few fonts in few sizes. Fonts stay open until the
// process ends. Main thread only.
//
// A font file that is not found gives one console error line per file; its labels then fall back to
// the fallback font, or, with none, are laid out in fixed cells and drawn as nothing.

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "Engine/UI/Fonts/TtfFont.h"
#include "Engine/UI/Fonts/TtfLibrary.h"

namespace stavo {

// The fonts that draw one label style: the chosen one and the one for characters it lacks. Either may
// be missing.
struct FontFaces {
  TtfFont* chosen = nullptr;
  // Null where a fallback font is missing or is the chosen one.
  std::array<TtfFont*, 2> fallbacks{};

  // The font that draws the character: the chosen one when it has it, else the first fallback that has
  // it, else the chosen one (which draws its missing-character box). None without any font.
  TtfFont* For(char32_t character) const;
  bool any() const;
};

class FontCache {
 public:
  static FontCache& Instance();

  // The faces for a font asset name, bold or not, at a pixel size.
  FontFaces Faces(std::string_view assetName, bool bold, int pixelSize);

 private:
  FontCache() = default;
  TtfFont* Open(std::string_view fileName, int pixelSize);

  TtfLibrary library_;
  std::map<std::pair<std::filesystem::path, int>, std::unique_ptr<TtfFont>> fonts_;
  std::set<std::string, std::less<>> reported_;
};

}  // namespace stavo
