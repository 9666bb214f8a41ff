#pragma once
// The rules every stored job line follows, shared by the job storages: checked before a line is
// written and when it is read back. Lengths and positions count UTF-16 units, as the stored format
// was defined over them.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Qalvi::Qdk::Services::Common::SerializedJobLine {

// The longest line a storage writes or reads back, in bytes (its "\n" not counted): a file without
// line breaks is corruption, never a line to hold in memory whole.
inline constexpr std::size_t MaxLineBytes = std::size_t{1} << 20;

// Views into the line split.
struct Parts {
  std::string_view data;
  std::string_view additional;
};

// Why `line` may not be stored, or none when it may.
std::optional<std::string> Invalidity(std::string_view line);

// The position of the last comma of a line that may be stored, npos for one that may not (Invalidity
// tells why): one search both checks a line read back and splits it.
std::size_t ValidSeparator(std::string_view line);

// The text before and after the last comma; sys::FormatException when there is no comma.
Parts SplitAtLastComma(std::string_view line);

// The longest start of `text` with at most `units` UTF-16 units, cut between characters.
std::string_view Prefix(std::string_view text, std::size_t units);

}  // namespace Qalvi::Qdk::Services::Common::SerializedJobLine
