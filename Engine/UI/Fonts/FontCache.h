#pragma once
// The fonts opened so far, by file and pixel size, for the whole process. Every label of one font and
// size shares one opened font and its rasterised characters: opening a face and rasterising glyphs cost
// far more than drawing them, and a screen shows few fonts in few sizes. Each font file is mapped and
// opened once, and every size of it drawn with that one face. Fonts stay open until the process ends.
// Main thread only.
//
// A font file that is not found gives one console error line per file; its labels then fall back to
// the fallback font, or, with none, are laid out in fixed cells and drawn as nothing.

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "Engine/UI/Fonts/TtfFace.h"
#include "Engine/UI/Fonts/TtfFont.h"
#include "Engine/UI/Fonts/TtfLibrary.h"

namespace stavo {

class FontCache;

// The fonts that draw one label style: the chosen one and the ones for characters it lacks. Any may be
// missing. A fallback is opened the first time a character needs it: most texts never do, and the
// fallback files are the largest. Points into the cache, which outlives it.
class FontFaces {
 public:
  // The font that draws the character: the chosen one when it has it, else the first fallback that has
  // it, else the chosen one (which draws its missing-character box). None without any font.
  TtfFont* For(char32_t character);
  // The chosen font, which draws every character it has; none when it is missing.
  TtfFont* chosen() const { return chosen_; }

 private:
  friend class FontCache;
  FontFaces(FontCache& cache, TtfFont* chosen, bool bold, int pixelSize)
      : cache_(&cache), chosen_(chosen), bold_(bold), pixelSize_(pixelSize) {}

  // Null where the fallback font is missing or is the chosen one.
  TtfFont* Fallback(std::size_t index);

  FontCache* cache_;
  TtfFont* chosen_;
  bool bold_;
  int pixelSize_;
  std::array<std::optional<TtfFont*>, 2> fallbacks_{};
};

class FontCache {
 public:
  static FontCache& Instance();

  // The faces for a font asset name, bold or not, at a pixel size.
  FontFaces Faces(std::string_view assetName, bool bold, int pixelSize);

 private:
  friend class FontFaces;
  FontCache() = default;
  TtfFont* Open(std::string_view fileName, int requestedSize);
  // Opened at the size first asked for; none when the file cannot be mapped or opened as a font.
  TtfFace* Face(const std::filesystem::path& file, int pixelSize);

  TtfLibrary library_;
  std::map<std::filesystem::path, std::unique_ptr<TtfFace>> faces_;
  std::map<std::pair<std::filesystem::path, int>, std::unique_ptr<TtfFont>> fonts_;
  std::set<std::string, std::less<>> reported_;
};

}  // namespace stavo
