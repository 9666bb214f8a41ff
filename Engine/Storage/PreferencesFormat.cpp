/*
 * Writes preferences as a JSON object with one entry per line, and reads them back strictly. Each
 * entry carries a type tag, so that an integer, a float and a text stay apart: a key "lives"
 * holding 3 becomes "lives":{"t":"i","v":3}. Floats also carry their bit pattern, which takes
 * precedence when reading. One malformed entry makes the whole parse throw.
 */
#include "Engine/Storage/PreferencesFormat.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace stavo {

namespace {

// Control characters, the quote and the backslash need escapes; all other bytes are UTF-8 as given.
void AppendJsonString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  std::size_t runStart = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Unsigned, since a UTF-8 byte above 0x7F could be negative as a char and pass for a control
    // character.
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x20 && byte != '"' && byte != '\\') continue;
    // Plain bytes are copied in runs: for a"b the quote first flushes "a", then its escape is
    // added, and "b" follows after the loop.
    out.append(text, runStart, i - runStart);
    runStart = i + 1;
    switch (byte) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        out += "\\u00";
        out += kHex[byte >> 4];
        out += kHex[byte & 0xF];
    }
  }
  out.append(text, runStart, text.size() - runStart);
  out += '"';
}

template <class Number>
void AppendNumber(std::string& out, Number value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

void AppendFloat(std::string& out, float value) {
  out += R"("t":"f","v":)";
  // JSON has no number for these, so they are written as text for the human reader; the bits below
  // restore them.
  if (std::isnan(value)) {
    out += R"("NaN")";
  } else if (std::isinf(value)) {
    out += value > 0 ? R"("Infinity")" : R"("-Infinity")";
  } else {
    AppendNumber(out, value);  // the shortest text that reads back as the same float
  }
  char bits[9];
  const auto result = std::to_chars(bits, bits + 8, std::bit_cast<std::uint32_t>(value), 16);
  out += R"(,"bits":")";
  // to_chars writes no leading zeros, while ReadFloat insists on eight digits. 1.0f gives
  // "3f800000" as it is; 0.0f gives "0" and needs seven zeros in front.
  out.append(8 - static_cast<std::size_t>(result.ptr - bits), '0');
  out.append(bits, result.ptr);
  out += '"';
}

void AppendValue(std::string& out, const PreferenceValue& value) {
  out += '{';
  if (const auto* integer = std::get_if<std::int32_t>(&value)) {
    out += R"("t":"i","v":)";
    AppendNumber(out, *integer);
  } else if (const auto* real = std::get_if<float>(&value)) {
    AppendFloat(out, *real);
  } else {
    out += R"("t":"s","v":)";
    AppendJsonString(out, std::get<std::string>(value));
  }
  out += '}';
}

// Only a guess for reserve: a fixed allowance per entry, plus an eighth of each text for escapes.
// Too low a guess costs a reallocation, nothing else.
std::size_t EstimatedSize(const PreferenceEntries& entries) {
  std::size_t size = 4;
  for (const auto& [key, value] : entries) {
    size += key.size() + 48;
    if (const auto* text = std::get_if<std::string>(&value)) size += text->size() + text->size() / 8;
  }
  return size;
}

[[noreturn]] void Malformed(const std::string& key, const char* reason) {
  throw std::runtime_error("entry \"" + key + "\": " + reason);
}

std::int32_t ReadInt(const std::string& key, const nlohmann::json& value) {
  if (value.is_number_integer()) {
    // The parser stores non-negative integers as unsigned and negative ones as signed. Each is
    // compared in its own 64-bit type before narrowing, so 3000000000 is refused rather than
    // wrapped, and -2147483648 is accepted.
    if (value.is_number_unsigned()) {
      const auto number = value.get<std::uint64_t>();
      if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
        return static_cast<std::int32_t>(number);
      }
    } else {
      const auto number = value.get<std::int64_t>();
      if (number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max()) {
        return static_cast<std::int32_t>(number);
      }
    }
  }
  Malformed(key, "integer value missing or out of range");
}

float ReadFloat(const std::string& key, const nlohmann::json& entry) {
  // When "bits" is present, "v" is ignored, and a bad pattern throws instead of falling back to
  // it. A hand edit of "v" therefore takes effect only once "bits" is removed.
  if (const auto bits = entry.find("bits"); bits != entry.end()) {
    const std::string* hex = bits->get_ptr<const std::string*>();
    std::uint32_t pattern = 0;
    if (hex != nullptr && hex->size() == 8) {
      const auto result = std::from_chars(hex->data(), hex->data() + 8, pattern, 16);
      // The end pointer is checked too, because from_chars stops quietly at the first non-hex
      // character: "3f80zzzz" would otherwise pass as 3f80.
      if (result.ec == std::errc() && result.ptr == hex->data() + 8) return std::bit_cast<float>(pattern);
    }
    Malformed(key, "float bit pattern malformed");
  }
  // Without the bit pattern (a hand-edited file), the readable value is all there is.
  if (const auto value = entry.find("v"); value != entry.end() && value->is_number()) {
    return static_cast<float>(value->get<double>());
  }
  Malformed(key, "float value missing");
}

PreferenceValue ReadEntry(const std::string& key, const nlohmann::json& entry) {
  if (!entry.is_object()) Malformed(key, "not an object");
  const auto type = entry.find("t");
  const auto value = entry.find("v");
  if (type == entry.end() || !type->is_string()) Malformed(key, "type tag missing");
  const auto& tag = type->get_ref<const std::string&>();
  // Handled before the check for "v", since a float can be read from its bits alone.
  if (tag == "f") return ReadFloat(key, entry);
  if (value == entry.end()) Malformed(key, "value missing");
  if (tag == "i") return ReadInt(key, *value);
  if (tag == "s") {
    if (!value->is_string()) Malformed(key, "text value is not a string");
    return value->get<std::string>();
  }
  Malformed(key, "unknown type tag");
}

}  // namespace

std::string SerializePreferences(const PreferenceEntries& entries) {
  std::string out;
  out.reserve(EstimatedSize(entries));
  out += '{';
  bool first = true;
  for (const auto& [key, value] : entries) {
    // The separator goes before each entry, so no comma follows the last one, which JSON forbids.
    // With no entries the result is "{", a line break and "}".
    out += first ? "\n" : ",\n";
    first = false;
    AppendJsonString(out, key);
    out += ':';
    AppendValue(out, value);
  }
  out += "\n}\n";
  return out;
}

PreferenceEntries ParsePreferences(std::string_view text) {
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& error) {
    // The library's exceptions do not derive from std::runtime_error; rethrowing gives callers one
    // type for syntax errors and malformed entries alike.
    throw std::runtime_error(error.what());
  }
  if (!root.is_object()) throw std::runtime_error("the top level is not an object");
  PreferenceEntries entries;
  for (const auto& [key, entry] : root.items()) entries.emplace(key, ReadEntry(key, entry));
  return entries;
}

}  // namespace stavo
