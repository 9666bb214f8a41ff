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

// The fewest UTF-16 units a line has.
inline constexpr std::size_t MinLineUnits = 3;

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

// How many UTF-16 units at the start of a line the check for control characters looks at: a writer
// that went wrong shows it early, and long lines stay cheap.
inline constexpr std::size_t ScannedUnits = 32;

// What a reader learnt of a line while it sought the line's end. The default tells nothing.
struct Scan {
  // The line's last comma; npos when it has none or it was not sought.
  std::size_t lastComma = std::string_view::npos;
  // The first ScannedUnits bytes (the whole line, when shorter) are printable ASCII, a unit each.
  bool printableStart = false;
};

// As ValidSeparator(line), without searching again for what `scan` tells: a line read back that
// begins in printable ASCII, is long enough without being measured and has a comma before its end
// needs no other test. Inline, as it runs for every line read back.
inline std::size_t ValidSeparator(std::string_view line, const Scan& scan) {
  // A UTF-16 unit stands for at most three bytes.
  const bool plain = scan.printableStart && line.size() >= 3 * MinLineUnits && line.size() <= MaxLineBytes &&
                     scan.lastComma < line.size() - 1;
  return plain ? scan.lastComma : ValidSeparator(line);
}

// The text before and after the last comma; sys::FormatException when there is no comma.
Parts SplitAtLastComma(std::string_view line);

// The longest start of `text` with at most `units` UTF-16 units, cut between characters.
std::string_view Prefix(std::string_view text, std::size_t units);

}  // namespace Qalvi::Qdk::Services::Common::SerializedJobLine
