#pragma once
// Which font files draw the fonts the system asks for by asset name. Latin, Greek and Cyrillic text is
// drawn in DejaVu Sans (its bold cut for medium and bold fonts); the fonts meant for Chinese, Japanese and
// Korean in Droid Sans Fallback. A character the chosen font lacks is drawn by the first fallback that has
// it: Droid Sans Fallback (Chinese and Japanese), then Nanum Gothic (Hangul, which Droid lacks). A name the
// table does not know is drawn like the default font.

#include <array>
#include <string_view>

namespace stavo {

struct FontFamily {
  std::string_view regularFile;
  // The same as regularFile when the family has no bold cut.
  std::string_view boldFile;

  std::string_view File(bool bold) const { return bold ? boldFile : regularFile; }
};

FontFamily FontFamilyFor(std::string_view assetName);

// Whether the table knows the font and its file is installed; text in any other font is drawn in the
// default one.
bool HasFont(std::string_view assetName);

// Draw the characters the chosen family lacks, the first that has one first.
const std::array<FontFamily, 2>& FallbackFontFamilies();

}  // namespace stavo
