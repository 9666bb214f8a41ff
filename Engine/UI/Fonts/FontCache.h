#pragma once
// The fonts opened so far, by file and pixel size, for the whole process. Every label of one font and
// size shares one opened font and its rasterised characters: opening a face and rasterising glyphs cost
// far more than drawing them, and a screen shows few fonts in few sizes. Each font file is mapped and
// opened once, and every size of it drawn with that one face. Fonts stay open until the process ends.
// Main thread only, but for the files it opens ahead on threads of its own (OpenAhead); a process must
// not fork while one of those opens (the child would find the cache's lock taken).
//
// A font file that is not found gives one console error line per file; its labels then fall back to
// the fallback font, or, with none, are laid out in fixed cells and drawn as nothing.

#include <unistd.h>

#include <array>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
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
  // Starts opening the font file of a label style on a thread of its own, once per file: a label gets
  // its text some frames before it is first laid out, and opening a face takes the better part of a
  // millisecond that the first frame would otherwise wait for. A layout that comes first waits for it.
  void OpenAhead(std::string_view assetName, bool bold, int pixelSize);

 private:
  friend class FontFaces;
  FontCache() = default;
  // Waits for the openings still under way, before anything they use goes.
  ~FontCache();
  TtfFont* Open(std::string_view fileName, int requestedSize);
  // Opened at the size first asked for; none when the file cannot be mapped or opened as a font.
  TtfFace* Face(const std::filesystem::path& file, int pixelSize);

  TtfLibrary library_;
  // Held while the maps are read or changed and while a face opens: TTF opens one face at a time.
  std::mutex mutex_;
  std::map<std::filesystem::path, std::unique_ptr<TtfFace>> faces_;
  std::map<std::pair<std::filesystem::path, int>, std::unique_ptr<TtfFont>> fonts_;
  std::set<std::string, std::less<>> reported_;
  std::set<std::string, std::less<>> openedAhead_;
  // The openings ahead under way, and their end told. Their threads are let go once started: a process
  // may end without destroying the cache, and a thread no one joins must not be left behind then.
  int openingAhead_ = 0;
  std::condition_variable openedAll_;
  pid_t owner_ = getpid();
};

}  // namespace stavo
