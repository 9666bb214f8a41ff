#include "Base/Guid.h"

#include <sys/random.h>

#include <cerrno>
#include <random>

#include "Base/Exception.h"

namespace sys {

namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";
// Hyphens follow these byte positions in the "D" form.
constexpr bool HyphenAfter(std::size_t byteIndex) { return byteIndex == 3 || byteIndex == 5 || byteIndex == 7 || byteIndex == 9; }

void FillRandom(Guid::Bytes& bytes) {
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const auto got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    filled += static_cast<std::size_t>(got);
  }
  if (filled == bytes.size()) return;
  std::random_device device;  // the kernel call is unavailable: the library's own source
  for (auto& byte : bytes) byte = static_cast<std::uint8_t>(device());
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<Guid::Bytes> ParseDigits(std::string_view text, bool hyphenated) {
  Guid::Bytes bytes{};
  std::size_t at = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (at + 2 > text.size()) return std::nullopt;
    const int high = HexValue(text[at]);
    const int low = HexValue(text[at + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    at += 2;
    if (hyphenated && HyphenAfter(i)) {
      if (at >= text.size() || text[at] != '-') return std::nullopt;
      ++at;
    }
  }
  if (at != text.size()) return std::nullopt;
  return bytes;
}

}  // namespace

Guid Guid::NewGuid() {
  Bytes bytes;
  FillRandom(bytes);
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  return Guid(bytes);
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
  const bool braced = text.size() == 38 && ((text.front() == '{' && text.back() == '}') ||
                                            (text.front() == '(' && text.back() == ')'));
  if (braced) text = text.substr(1, 36);
  std::optional<Bytes> bytes;
  if (text.size() == 36) bytes = ParseDigits(text, true);
  if (text.size() == 32 && !braced) bytes = ParseDigits(text, false);
  if (!bytes) return std::nullopt;
  return Guid(*bytes);
}

Guid Guid::Parse(std::string_view text) {
  if (auto guid = TryParse(text)) return *guid;
  throw FormatException("Guid should contain 32 digits with 4 dashes (xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx).");
}

std::string Guid::ToString(std::string_view format) const {
  const char form = format.empty() ? 'd' : static_cast<char>(format[0] | 0x20);
  if (format.size() > 1 || (form != 'd' && form != 'n' && form != 'b' && form != 'p')) {
    throw FormatException(R"(Format string can be only "D", "d", "N", "n", "P", "p", "B", "b", "X" or "x".)");
  }
  std::string text;
  if (form == 'b') text += '{';
  if (form == 'p') text += '(';
  for (std::size_t i = 0; i < bytes_.size(); ++i) {
    text += kHexDigits[bytes_[i] >> 4];
    text += kHexDigits[bytes_[i] & 0x0F];
    if (form != 'n' && HyphenAfter(i)) text += '-';
  }
  if (form == 'b') text += '}';
  if (form == 'p') text += ')';
  return text;
}

}  // namespace sys
