// The HTML forms of HttpUtility. They work on the UTF-8 bytes: every character they change is ASCII
// or has a fixed UTF-8 form, so other bytes pass through untouched.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "Base/Invariant.h"
#include "Base/Utf16.h"
#include "Sdk/Core/Web/HexDigits.h"
#include "Sdk/Core/Web/HtmlEntities.h"
#include "Sdk/Core/Web/HttpUtility.h"

namespace Qalvi::Core::Util::HttpUtility {

namespace {

void AppendDecimalReference(std::string& output, std::uint32_t code) {
  output += "&#" + sys::ToInvariantString(code) + ";";
}

// The value of a numeric reference's digits ("65", "x41"); none when they are not digits of their base
// or name no character (surrogates and values above U+10FFFF stay as written).
std::optional<char32_t> NumericReference(std::string_view digits) {
  int base = 10;
  if (!digits.empty() && (digits[0] == 'x' || digits[0] == 'X')) {
    base = 16;
    digits.remove_prefix(1);
  }
  // Covers both "&#;" and "&#x;", which have no digits to read.
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : digits) {
    const int digit = detail::HexValue(static_cast<unsigned char>(c));
    // HexValue also accepts a to f, so the base test is what rejects "6a" as a decimal reference.
    if (digit < 0 || digit >= base) return std::nullopt;
    // For "x41" the base is 16 and the value goes 4, then 4 * 16 + 1 = 65, the letter A.
    value = value * base + digit;
    // Checking after each digit keeps the value small enough that the next multiplication cannot
    // overflow, however long the digit string is.
    if (value > 0x10FFFF) return std::nullopt;
  }
  if (value >= 0xD800 && value <= 0xDFFF) return std::nullopt;
  return static_cast<char32_t>(value);
}

// Takes the text between "&" and ";". A lone "#" has no digits after it and falls through to the
// name lookup.
std::optional<char32_t> ResolveReference(std::string_view entity) {
  if (entity.size() > 1 && entity[0] == '#') return NumericReference(entity.substr(1));
  if (const auto named = detail::LookUpHtmlEntity(entity)) return *named;
  return std::nullopt;
}

}  // namespace

std::string HtmlEncode(std::string_view text) {
  std::string output;
  output.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<std::uint8_t>(text[i]);
    // Reads as 0 at the end of the text, which matches none of the ranges below, so a cut-off lead
    // byte is copied as it is.
    const auto next = i + 1 < text.size() ? static_cast<std::uint8_t>(text[i + 1]) : 0;
    switch (byte) {
      // Each continue moves on to the next byte of the loop, past the multi-byte tests below.
      case '<': output += "&lt;"; continue;
      case '>': output += "&gt;"; continue;
      case '"': output += "&quot;"; continue;
      case '&': output += "&amp;"; continue;
      case '\'': output += "&#39;"; continue;
      default: break;
    }
    if (byte == 0xC2 && next >= 0xA0 && next <= 0xBF) {  // U+00A0 to U+00BF
      AppendDecimalReference(output, next);
      ++i;
    } else if (byte == 0xC3 && next >= 0x80 && next <= 0xBF) {  // U+00C0 to U+00FF
      // After C3 the second byte counts from U+00C0: e with an acute accent is C3 A9, so 0xC0 +
      // 0x29 = 233, giving "&#233;".
      AppendDecimalReference(output, 0xC0 + (next - 0x80));
      ++i;
    } else if (byte == 0xEF && next == 0xBC && i + 2 < text.size() &&
               (static_cast<std::uint8_t>(text[i + 2]) == 0x9C || static_cast<std::uint8_t>(text[i + 2]) == 0x9E)) {
      // The full-width less-than and greater-than signs.
      AppendDecimalReference(output, static_cast<std::uint8_t>(text[i + 2]) == 0x9C ? 65308 : 65310);
      // These signs take three bytes, for example EF BC 9C; the loop's own step covers the third.
      i += 2;
    } else {
      output += static_cast<char>(byte);
    }
  }
  return output;
}

void HtmlEncode(std::string_view text, std::ostream& output) { output << HtmlEncode(text); }

// Leaves ">" and all non-ASCII bytes unchanged, unlike HtmlEncode.
std::string HtmlAttributeEncode(std::string_view text) {
  std::string output;
  output.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': output += "&amp;"; break;
      case '"': output += "&quot;"; break;
      case '<': output += "&lt;"; break;
      case '\'': output += "&#39;"; break;
      default: output += c;
    }
  }
  return output;
}

std::string HtmlDecode(std::string_view text) {
  std::string output;
  output.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&') {
      // Stopping at another "&" as well keeps a stray ampersand from swallowing a later reference:
      // in "a & b &lt;" the first "&" is copied and "&lt;" is still decoded.
      const auto end = text.find_first_of(";&", i + 1);
      if (end != std::string_view::npos && text[end] == ';') {
        const std::string_view entity = text.substr(i + 1, end - i - 1);
        if (const auto character = ResolveReference(entity)) {
          sys::AppendUtf8(output, *character);
        } else {
          output += text.substr(i, end - i + 1);
        }
        // Resumes after the semicolon, so decoded output is not scanned again: "&amp;lt;" becomes
        // "&lt;", not "<".
        i = end;
        continue;
      }
    }
    output += text[i];
  }
  return output;
}

void HtmlDecode(std::string_view text, std::ostream& output) { output << HtmlDecode(text); }

std::string JavaScriptStringEncode(std::string_view value, bool addDoubleQuotes) {
  std::string output;
  if (addDoubleQuotes) output += '"';
  for (const char c : value) {
    switch (c) {
      case '\b': output += "\\b"; break;
      case '\t': output += "\\t"; break;
      case '\n': output += "\\n"; break;
      case '\f': output += "\\f"; break;
      case '\r': output += "\\r"; break;
      case '"': output += "\\\""; break;
      case '\\': output += "\\\\"; break;
      default:
        if (static_cast<std::uint8_t>(c) < 32 || c == '\'' || c == '<' || c == '>') {
          output += "\\u";
          detail::AppendHex(output, static_cast<std::uint8_t>(c), 4);
        } else {
          output += c;
        }
    }
  }
  if (addDoubleQuotes) output += '"';
  return output;
}

}  // namespace Qalvi::Core::Util::HttpUtility

namespace Qalvi::Core::Util::HttpEncoder {

std::string EncodeHeaderString(std::string_view input) {
  std::string output;
  output.reserve(input.size());
  for (const char c : input) {
    const auto byte = static_cast<std::uint8_t>(c);
    // A line feed becomes "%0a", while bytes of 128 and above are copied, so UTF-8 text keeps its
    // form. A "%" already in the input is not escaped.
    if ((byte < 32 && c != '\t') || byte == 127) {
      detail::AppendPercentHex(output, byte);
    } else {
      output += c;
    }
  }
  return output;
}

}  // namespace Qalvi::Core::Util::HttpEncoder
