#include "Engine/UI/Fonts/FontCache.h"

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
  for (std::size_t index = 0; index < fallbacks_.size(); ++index) {
    if (TtfFont* fallback = Fallback(index)) return fallback;
  }
  return nullptr;
}

TtfFont* FontFaces::Fallback(std::size_t index) {
  std::optional<TtfFont*>& slot = fallbacks_[index];
  if (!slot) {
    TtfFont* fallback = cache_->Open(FallbackFontFamilies()[index].File(bold_), pixelSize_);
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
    if (const auto bytes = Map(*file)) slot->second = TtfFont::Open(bytes, pixelSize);
    if (!slot->second && reported_.emplace(file->string()).second) {
      Console::LogError("Font file '" + file->string() + "' could not be opened as a font.");
    }
  }
  return slot->second.get();
}

std::shared_ptr<const FontFileBytes> FontCache::Map(const std::filesystem::path& file) {
  const auto [slot, mapping] = files_.try_emplace(file);
  if (mapping) {
    // None is reported as a file that cannot be opened as a font.
    slot->second = FontFileBytes::Map(file);
  }
  return slot->second;
}

}  // namespace stavo
