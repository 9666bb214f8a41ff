/*
 * Resolves an asset name to a file, opens it once per pixel size, and picks a font for each
 * character. FontCache owns the faces and fonts, while FontFaces holds plain pointers to them and
 * asks the cache for fallbacks on demand. Failures yield null and are logged once per cause, so
 * callers must cope with a missing font.
 */
#include "Engine/UI/Fonts/FontCache.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Console.h"
#include "Engine/UI/Fonts/FontAliases.h"
#include "Engine/UI/Fonts/FontFiles.h"

namespace stavo {

TtfFont* FontFaces::For(char32_t character) {
  if (chosen_ != nullptr && chosen_->HasGlyph(character)) return chosen_;
  for (std::size_t index = 0; index < fallbacks_.size(); ++index) {
    TtfFont* fallback = Fallback(index);
    if (fallback != nullptr && fallback->HasGlyph(character)) return fallback;
  }
  if (chosen_ != nullptr) return chosen_;
  // Reached only without a chosen font: any fallback that opens is used, even though none has the
  // character.
  for (std::size_t index = 0; index < fallbacks_.size(); ++index) {
    if (TtfFont* fallback = Fallback(index)) return fallback;
  }
  return nullptr;
}

TtfFont* FontFaces::Fallback(std::size_t index) {
  // An empty slot means not tried yet; a slot holding null means tried and of no use, so it is not
  // opened again.
  std::optional<TtfFont*>& slot = fallbacks_[index];
  if (!slot) {
    TtfFont* fallback = cache_->Open(FallbackFontFamilies()[index].File(bold_), pixelSize_);
    // Pointers can be compared because the cache returns one font per file and size. A chosen font
    // that is also a fallback has already been asked for the character.
    slot = fallback == chosen_ ? nullptr : fallback;
  }
  return *slot;
}

FontCache& FontCache::Instance() {
  static FontCache cache;
  return cache;
}

FontFaces FontCache::Faces(std::string_view assetName, bool bold, int pixelSize) {
  return FontFaces(*this, Open(FontFamilyFor(assetName).File(bold), pixelSize), bold, pixelSize);
}

TtfFont* FontCache::Open(std::string_view fileName, int requestedSize) {
  // Sizes of zero or below become 1, so they share the cache entry of size 1.
  const int pixelSize = std::max(1, requestedSize);
  if (!library_.started()) {
    // The insertion succeeds only the first time, which limits the message to one line however
    // many labels ask.
    if (reported_.emplace("TTF").second) Console::LogError("Fonts cannot be drawn: the TTF library did not start.");
    return nullptr;
  }
  const auto file = FindFontFile(fileName);
  if (!file) {
    if (reported_.emplace(fileName).second) {
      Console::LogError("Font file '" + std::string(fileName) + "' not found in " + FontFolderList() +
                        "; its texts fall back to another font or are not drawn.");
    }
    return nullptr;
  }
  // A file that failed to open keeps its empty slot, so it is not opened again on every layout.
  const auto [slot, opening] = fonts_.try_emplace({*file, pixelSize});
  if (opening) {
    if (TtfFace* face = Face(*file, pixelSize)) slot->second = TtfFont::Open(*face, pixelSize);
    // Keyed by path without the size, so a broken file asked for in several sizes is reported
    // once.
    if (!slot->second && reported_.emplace(file->string()).second) {
      Console::LogError("Font file '" + file->string() + "' could not be opened as a font.");
    }
  }
  return slot->second.get();
}

TtfFace* FontCache::Face(const std::filesystem::path& file, int pixelSize) {
  // Keyed by file alone: further sizes reuse this face, and a failed open leaves a null that is
  // not retried.
  const auto [slot, opening] = faces_.try_emplace(file);
  // A file that does not open is reported as one that cannot be opened as a font.
  if (opening) slot->second = TtfFace::Open(FontFileBytes::Map(file), pixelSize);
  return slot->second.get();
}

}  // namespace stavo
