#include "Base/Format.h"

#include "Base/Exception.h"
#include "Base/Utf16.h"

namespace sys {

namespace {

// The class library rejects indexes and widths from a million on.
constexpr int kNumberLimit = 1'000'000;

[[noreturn]] void ThrowMalformed() { throw FormatException("Input string was not in a correct format."); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads over a composite format; every unexpected end or character is a malformed format.
class FormatReader {
 public:
  explicit FormatReader(std::string_view format) : format_(format) {}

  bool AtEnd() const { return position_ == format_.size(); }
  char Peek() const {
    if (AtEnd()) ThrowMalformed();
    return format_[position_];
  }
  char Next() {
    const char c = Peek();
    ++position_;
    return c;
  }
  bool NextIs(char c) const { return !AtEnd() && format_[position_] == c; }
  void SkipSpaces() {
    while (NextIs(' ')) ++position_;
  }
  int Number() {
    if (!IsDigit(Peek())) ThrowMalformed();
    int value = 0;
    while (IsDigit(Peek())) {
      value = value * 10 + (Next() - '0');
      if (value >= kNumberLimit) ThrowMalformed();
    }
    return value;
  }
  // The item's format text, up to its closing brace.
  std::string_view ItemFormat() {
    const auto start = position_;
    while (Peek() != '}') {
      if (Next() == '{') ThrowMalformed();
    }
    return format_.substr(start, position_ - start);
  }

 private:
  std::string_view format_;
  std::size_t position_ = 0;
};

void AppendAligned(std::string& output, const std::string& text, int width, bool leftAligned) {
  const auto length = Utf16Length(text);
  const auto padding = static_cast<std::size_t>(width) > length ? static_cast<std::size_t>(width) - length : 0;
  if (!leftAligned) output.append(padding, ' ');
  output += text;
  if (leftAligned) output.append(padding, ' ');
}

}  // namespace

std::string Format(std::string_view format, std::span<const Object> args) {
  std::string output;
  output.reserve(format.size());
  FormatReader reader(format);
  while (!reader.AtEnd()) {
    const char c = reader.Next();
    if (c == '}') {
      if (reader.Next() != '}') ThrowMalformed();
      output += '}';
      continue;
    }
    if (c != '{') {
      output += c;
      continue;
    }
    if (reader.NextIs('{')) {
      reader.Next();
      output += '{';
      continue;
    }
    const int index = reader.Number();
    if (static_cast<std::size_t>(index) >= args.size()) {
      throw FormatException("Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
    }
    reader.SkipSpaces();
    int width = 0;
    bool leftAligned = false;
    if (reader.NextIs(',')) {
      reader.Next();
      reader.SkipSpaces();
      if (reader.NextIs('-')) {
        reader.Next();
        leftAligned = true;
      }
      width = reader.Number();
      reader.SkipSpaces();
    }
    std::string_view itemFormat;
    if (reader.NextIs(':')) {
      reader.Next();
      itemFormat = reader.ItemFormat();
    }
    if (reader.Next() != '}') ThrowMalformed();
    AppendAligned(output, args[static_cast<std::size_t>(index)].ToString(itemFormat), width, leftAligned);
  }
  return output;
}

}  // namespace sys
