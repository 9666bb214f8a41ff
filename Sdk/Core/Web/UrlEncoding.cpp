// The URL encoding and decoding forms of HttpUtility.
#include <string>
#include <type_traits>

#include "Base/Exception.h"
#include "Base/Utf16.h"
#include "Sdk/Core/Web/HexDigits.h"
#include "Sdk/Core/Web/HttpUtility.h"

namespace Qalvi::Core::Util::HttpUtility {

namespace {

bool IsUrlSafe(char16_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '!' || c == '(' ||
         c == ')' || c == '*' || c == '-' || c == '.' || c == '_';
}

void AppendEncodedByte(std::string& output, std::uint8_t byte) {
  if (byte == ' ') {
    output += '+';
  } else if (IsUrlSafe(byte)) {
    output += static_cast<char>(byte);
  } else {
    detail::AppendPercentHex(output, byte);
  }
}

std::span<const std::uint8_t> Range(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t count) {
  if (offset > bytes.size() || count > bytes.size() - offset) {
    throw sys::ArgumentOutOfRangeException("The byte range lies outside the bytes.");
  }
  return bytes.subspan(offset, count);
}

std::span<const std::uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

// What a decode produces, in order: bytes and UTF-16 characters. As text the bytes are read as UTF-8;
// as bytes the characters are written in UTF-8. Each form keeps a run pending so that a sequence split
// over several additions (a multi-byte character, a surrogate pair) is read whole.
class DecodedText {
 public:
  void AddByte(std::uint8_t byte) {
    FlushRawChars();
    raw_ += static_cast<char>(byte);
    textBytes_ += static_cast<char>(byte);
  }
  void AddChar(char16_t c) {
    FlushTextBytes();
    text_ += c;
    rawChars_ += c;
  }
  std::string Text() {
    FlushTextBytes();
    return sys::ToUtf8(text_);
  }
  Bytes RawBytes() {
    FlushRawChars();
    return ToBytes(raw_);
  }

 private:
  void FlushTextBytes() {
    text_ += sys::ToUtf16(textBytes_);
    textBytes_.clear();
  }
  void FlushRawChars() {
    raw_ += sys::ToUtf8(rawChars_);
    rawChars_.clear();
  }

  std::u16string text_;
  std::string textBytes_;
  std::string raw_;
  std::u16string rawChars_;
};

template <class Input>
DecodedText Decode(const Input& input) {
  DecodedText decoded;
  const std::size_t count = input.size();
  for (std::size_t pos = 0; pos < count; ++pos) {
    const char16_t ch = input[pos];
    if (ch == '+') {
      decoded.AddByte(' ');
      continue;
    }
    if (ch == '%' && pos + 2 < count) {
      if (input[pos + 1] == 'u' && pos + 5 < count) {
        const int digits[] = {detail::HexValue(input[pos + 2]), detail::HexValue(input[pos + 3]),
                              detail::HexValue(input[pos + 4]), detail::HexValue(input[pos + 5])};
        if (digits[0] >= 0 && digits[1] >= 0 && digits[2] >= 0 && digits[3] >= 0) {
          decoded.AddChar(static_cast<char16_t>((digits[0] << 12) | (digits[1] << 8) | (digits[2] << 4) | digits[3]));
          pos += 5;
          continue;
        }
      }
      const int high = detail::HexValue(input[pos + 1]);
      const int low = detail::HexValue(input[pos + 2]);
      if (high >= 0 && low >= 0) {
        decoded.AddByte(static_cast<std::uint8_t>((high << 4) | low));
        pos += 2;
        continue;
      }
    }
    if (ch < 0x80) {
      decoded.AddByte(static_cast<std::uint8_t>(ch));
    } else if constexpr (std::is_same_v<Input, std::u16string>) {
      decoded.AddChar(ch);
    } else {
      decoded.AddByte(static_cast<std::uint8_t>(ch));
    }
  }
  return decoded;
}

}  // namespace

std::string UrlEncode(std::string_view text) { return UrlEncode(BytesOf(text)); }

std::string UrlEncode(std::span<const std::uint8_t> bytes) {
  std::string output;
  output.reserve(bytes.size());
  for (const std::uint8_t byte : bytes) AppendEncodedByte(output, byte);
  return output;
}

std::string UrlEncode(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t count) {
  return UrlEncode(Range(bytes, offset, count));
}

Bytes UrlEncodeToBytes(std::string_view text) { return ToBytes(UrlEncode(text)); }
Bytes UrlEncodeToBytes(std::span<const std::uint8_t> bytes) { return ToBytes(UrlEncode(bytes)); }
Bytes UrlEncodeToBytes(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t count) {
  return ToBytes(UrlEncode(bytes, offset, count));
}

std::string UrlEncodeUnicode(std::string_view text) {
  std::string output;
  for (const char16_t c : sys::ToUtf16(text)) {
    if (c > 127) {
      output += "%u";
      detail::AppendHex(output, c, 4);
    } else {
      AppendEncodedByte(output, static_cast<std::uint8_t>(c));
    }
  }
  return output;
}

Bytes UrlEncodeUnicodeToBytes(std::string_view text) { return ToBytes(UrlEncodeUnicode(text)); }

std::string UrlDecode(std::string_view text) { return Decode(sys::ToUtf16(text)).Text(); }
std::string UrlDecode(std::span<const std::uint8_t> bytes) { return Decode(bytes).Text(); }
std::string UrlDecode(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t count) {
  return UrlDecode(Range(bytes, offset, count));
}

Bytes UrlDecodeToBytes(std::string_view text) { return UrlDecodeToBytes(BytesOf(text)); }
Bytes UrlDecodeToBytes(std::span<const std::uint8_t> bytes) { return Decode(bytes).RawBytes(); }
Bytes UrlDecodeToBytes(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t count) {
  return UrlDecodeToBytes(Range(bytes, offset, count));
}

std::string UrlPathEncode(std::string_view text) {
  std::string output;
  for (const char c : text) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte < 33 || byte > 126) {
      detail::AppendPercentHex(output, byte);
    } else {
      output += c;
    }
  }
  return output;
}

}  // namespace Qalvi::Core::Util::HttpUtility
