/*
 * Maps font asset names to font files through a small fixed table, searched in order by exact,
 * case-sensitive name.
 */
#include "Engine/UI/Fonts/FontAliases.h"

#include <utility>

#include "Engine/UI/Fonts/FontFiles.h"

namespace stavo {
namespace {

constexpr FontFamily kSans{"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};
// The bold file fills both places, so this family looks the same whether or not bold is asked for.
constexpr FontFamily kSansMedium{"DejaVuSans-Bold.ttf", "DejaVuSans-Bold.ttf"};
// There is no separate bold cut here, so a bold request gets the regular file.
constexpr FontFamily kCjk{"DroidSansFallbackFull.ttf", "DroidSansFallbackFull.ttf"};
constexpr FontFamily kHangul{"NanumGothic.ttf", "NanumGothicBold.ttf"};

constexpr std::array<std::pair<std::string_view, FontFamily>, 6> kAliases{{
    {"Arial.ttf", kSans},
    {"LiberationSans", kSans},
    {"Compliance-Regular", kSans},
    {"Compliance-Medium", kSansMedium},
    {"Compliance-CJK-Regular", kCjk},
    {"Compliance-CJK-Medium", kCjk},
}};

}  // namespace

FontFamily FontFamilyFor(std::string_view assetName) {
  for (const auto& [name, family] : kAliases) {
    if (name == assetName) return family;
  }
  return kSans;
}

bool HasFont(std::string_view assetName) {
  for (const auto& [name, family] : kAliases) {
    // Only the regular file is looked for; a missing bold cut does not change the answer.
    if (name == assetName) return FindFontFile(family.regularFile).has_value();
  }
  return false;
}

const std::array<FontFamily, 2>& FallbackFontFamilies() {
  // FontFaces indexes this array by position, so its own slot array must have the same length.
  static constexpr std::array<FontFamily, 2> kFallbacks{kCjk, kHangul};
  return kFallbacks;
}

}  // namespace stavo
