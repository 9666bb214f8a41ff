#include "Engine/UI/Fonts/FontCache.h"

#include "Engine/Core/Console.h"
#include "Engine/UI/Fonts/FontAliases.h"
#include "Engine/UI/Fonts/FontFiles.h"

namespace stavo {

TtfFont* FontFaces::For(char32_t character) const {
  if (chosen != nullptr && chosen->HasGlyph(character)) return chosen;
  for (TtfFont* fallback : fallbacks) {
    if (fallback != nullptr && fallback->HasGlyph(character)) return fallback;
  }
  if (chosen != nullptr) return chosen;
  for (TtfFont* fallback : fallbacks) {
    if (fallback != nullptr) return fallback;
  }
  return nullptr;
}

bool FontFaces::any() const {
  return chosen != nullptr || fallbacks[0] != nullptr || fallbacks[1] != nullptr;
}

FontCache& FontCache::Instance() {
  static FontCache cache;
  return cache;
}

FontFaces FontCache::Faces(std::string_view assetName, bool bold, int pixelSize) {
  FontFaces faces{Open(FontFamilyFor(assetName).File(bold), pixelSize), {}};
  const auto& families = FallbackFontFamilies();
  for (std::size_t i = 0; i < families.size(); ++i) {
    TtfFont* fallback = Open(families[i].File(bold), pixelSize);
    faces.fallbacks[i] = fallback == faces.chosen ? nullptr : fallback;
  }
  return faces;
}

TtfFont* FontCache::Open(std::string_view fileName, int pixelSize) {
  if (!library_.started()) {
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
    slot->second = TtfFont::Open(*file, pixelSize);
    if (!slot->second && reported_.emplace(file->string()).second) {
      Console::LogError("Font file '" + file->string() + "' could not be opened as a font.");
    }
  }
  return slot->second.get();
}

}  // namespace stavo
