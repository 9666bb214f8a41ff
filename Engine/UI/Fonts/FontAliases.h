#pragma once
// Which font files draw the fonts the system asks for by asset name. Latin, Greek and Cyrillic text is
// drawn in DejaVu Sans (its bold cut for medium and bold fonts); the fonts meant for Chinese, Japanese and
// Korean, and every character the chosen font lacks, in Droid Sans Fallback (which has Chinese and
// Japanese but no Hangul: Korean syllables draw as the missing-character box). A name the table does not
// know is drawn like the default font.

#include <string_view>

namespace stavo {

struct FontFamily {
  std::string_view regularFile;
  // The same as regularFile when the family has no bold cut.
  std::string_view boldFile;

  std::string_view File(bool bold) const { return bold ? boldFile : regularFile; }
};

FontFamily FontFamilyFor(std::string_view assetName);

// Draws the characters the chosen family lacks.
FontFamily FallbackFontFamily();

}  // namespace stavo
