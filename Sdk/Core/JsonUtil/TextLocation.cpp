/*
 * Builds the place of a parse error in two steps: it counts lines and columns up to the position,
 * then cuts out a window of text and marks the spot. Indices stay in UTF-16 units throughout, so
 * the conversion to UTF-8 comes last.
 */
#include "Sdk/Core/JsonUtil/TextLocation.h"

#include <algorithm>
#include <utility>

#include "Base/Format.h"
#include "Base/Utf16.h"

namespace Qalvi::Core::JsonUtil {

TextLocation::TextLocation(std::shared_ptr<const std::u16string> text, std::int32_t position, std::int32_t column,
                           std::int32_t line, std::string context)
    : text_(std::move(text)), position_(position), column_(column), line_(line), context_(std::move(context)) {}

TextLocation TextLocation::Create(std::shared_ptr<const std::u16string> text, std::int32_t offset,
                                  std::int32_t position, std::int32_t contextSize) {
  const std::u16string_view whole = text ? std::u16string_view(*text) : std::u16string_view();
  const auto size = static_cast<std::int64_t>(whole.size());
  const std::int64_t from = std::clamp<std::int64_t>(offset, 0, size);
  const std::int64_t at = std::clamp<std::int64_t>(position, from, size);
  std::int32_t line = 0;
  std::int32_t column = 0;
  for (std::int64_t i = from; i < at; ++i) {
    if (whole[static_cast<std::size_t>(i)] == u'\n') {
      ++line;
      column = 0;
    } else {
      ++column;
    }
  }
  // With offset 0, 20 units of text, position 5 and contextSize 10, the window runs from 0 to 15
  // and the caret goes in at index 5. The 64-bit sums cannot overflow.
  const std::int64_t windowStart = std::max(at - contextSize, from);
  const std::int64_t windowEnd = std::min(at + static_cast<std::int64_t>(contextSize), size);
  std::u16string window(whole.substr(static_cast<std::size_t>(windowStart),
                                     static_cast<std::size_t>(std::max<std::int64_t>(windowEnd - windowStart, 0))));
  if (at < windowEnd) window.insert(static_cast<std::size_t>(at - windowStart), 1, u'^');
  std::replace_if(
      window.begin(), window.end(), [](char16_t c) { return c == u'\n' || c == u'\t'; }, u' ');
  // The window is already a copy, so moving the text away here does not disturb it.
  return TextLocation(std::move(text), position, column, line, sys::ToUtf8(window));
}

std::string TextLocation::ToString() const { return sys::Format("({0},{1}) {2}", column_, line_, context_); }

}  // namespace Qalvi::Core::JsonUtil
