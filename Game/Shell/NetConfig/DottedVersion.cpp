/*
 * Cuts the text at its dots and converts each piece strictly into a zero-filled array, so "2.0"
 * leaves the last two numbers at 0.
 */
#include "Game/Shell/NetConfig/DottedVersion.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace Plovix::Shell {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<std::int32_t> ParseComponent(std::string_view text) {
  // from_chars would take a sign; a version component has none.
  if (text.empty() || !std::all_of(text.begin(), text.end(), IsDigit)) return std::nullopt;
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Digits alone can still overflow: "2147483648" ends here with an error.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<DottedVersion> DottedVersion::Parse(std::string_view text) {
  DottedVersion version;
  std::size_t count = 0;
  while (true) {
    // Tested before the write, so a fifth number is refused instead of landing past the array.
    if (count == MaxComponents) return std::nullopt;
    const std::size_t dot = text.find('.');
    // Without a further dot this takes the rest; "1." leaves an empty piece, which is refused.
    const std::optional<std::int32_t> component = ParseComponent(text.substr(0, dot));
    if (!component) return std::nullopt;
    version.components_[count++] = *component;
    if (dot == std::string_view::npos) break;
    text.remove_prefix(dot + 1);
  }
  if (count < MinComponents) return std::nullopt;
  return version;
}

}  // namespace Plovix::Shell
