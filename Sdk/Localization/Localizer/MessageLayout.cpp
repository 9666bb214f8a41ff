#include "Sdk/Localization/Localizer/MessageLayout.h"

#include <algorithm>

#include "Engine/Text/Regex.h"
#include "Sdk/Core/Conversion/StringUtil.h"

namespace Qalvi::Content::QLocalization {

namespace {

// The text between braces without the white space around it.
std::string Unpadded(std::string_view inner) {
  static const stavo::Regex whitespace("^\\s+|\\s+$");
  return whitespace.Replace(inner, "");
}

// The slot a placeholder names, -1 for none, with its content without padding in `unpadded`. A plain
// slot number, the usual content, is read as it stands: digits alone, too few to overflow, parse to
// the same value in every culture.
std::int32_t SlotOf(std::string_view inner, std::string& unpadded) {
  constexpr std::size_t kSafeDigits = 9;
  if (!inner.empty() && inner.size() <= kSafeDigits &&
      std::ranges::all_of(inner, [](char c) { return c >= '0' && c <= '9'; })) {
    unpadded = inner;
    std::int32_t slot = 0;
    for (const char c : inner) slot = slot * 10 + (c - '0');
    return slot;
  }
  unpadded = Unpadded(inner);
  return Core::Util::StringUtil::ParseInt(unpadded, -1);
}

}  // namespace

MessageLayout::MessageLayout(std::string_view text) {
  std::size_t pos = 0;
  std::size_t open = text.find('{');
  while (open != std::string_view::npos) {
    Piece& piece = pieces_.emplace_back();
    piece.literal = text.substr(pos, open - pos);
    const std::size_t close = text.find('}', open);
    if (close == std::string_view::npos) {
      pos = open + 1;
    } else {
      piece.isPlaceholder = true;
      piece.slot = SlotOf(text.substr(open + 1, close - open - 1), piece.unpadded);
      pos = close + 1;
    }
    open = text.find('{', pos);
  }
  if (pos < text.size() || pieces_.empty()) pieces_.emplace_back().literal = text.substr(pos);
  for (const Piece& piece : pieces_) literalLength_ += piece.literal.size();
}

}  // namespace Qalvi::Content::QLocalization
