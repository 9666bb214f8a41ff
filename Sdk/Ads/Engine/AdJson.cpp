#include "Sdk/Ads/Engine/AdJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <deque>
#include <iterator>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "Base/Utf16.h"

namespace Qalvi::QADE::AdJson {

namespace {

using Core::Util::LooseList;
using Core::Util::LooseMap;

// One pass over the text that builds the loose values as it goes, reading exactly what RFC 8259 JSON
// allows, as nlohmann-json reads it (which this reading replaces): a UTF-8 byte order mark at the start,
// white space of space, tab, line feed and carriage return, strings of well-formed UTF-8 without
// unescaped controls, \u escapes whose surrogates come in pairs, no trailing commas and nothing after
// the value. Whole numbers in the 64-bit range are integers (an unsigned one above the signed range a
// double), others doubles rounded as the standard library rounds them; a number too large for a double
// refuses the text. A repeated key keeps its first place and takes its last value.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  std::optional<sys::Object> Read() {
    if (!text_.empty() && Byte(0) == 0xEF) {
      if (text_.size() < 3 || Byte(1) != 0xBB || Byte(2) != 0xBF) return std::nullopt;
      at_ = 3;
    }
    sys::Object value;
    SkipWhiteSpace();
    if (!ReadValue(value, 0)) return std::nullopt;
    SkipWhiteSpace();
    if (at_ != text_.size()) return std::nullopt;
    return value;
  }

 private:
  unsigned char Byte(std::size_t at) const { return static_cast<unsigned char>(text_[at]); }
  bool AtEnd() const { return at_ >= text_.size(); }

  void SkipWhiteSpace() {
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
      ++at_;
    }
  }

  bool ReadValue(sys::Object& value, int depth) {
    if (AtEnd()) return false;
    switch (text_[at_]) {
      case '{': return ReadObject(value, depth);
      case '[': return ReadArray(value, depth);
      case '"': {
        std::string text;
        if (!ReadString(text)) return false;
        value = sys::Object(std::move(text));
        return true;
      }
      case 't': return ReadLiteral("true", value, sys::Object(true));
      case 'f': return ReadLiteral("false", value, sys::Object(false));
      case 'n': return ReadLiteral("null", value, sys::Object());
      default: return ReadNumber(value);
    }
  }

  bool ReadLiteral(std::string_view word, sys::Object& value, sys::Object literal) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    value = std::move(literal);
    return true;
  }

  // The members are gathered first, so that the map is made at its size at once.
  bool ReadObject(sys::Object& value, int depth) {
    if (depth >= MaxDepth) return false;
    ++at_;  // {
    auto& members = Scratch(members_, depth);
    SkipWhiteSpace();
    if (!AtEnd() && text_[at_] == '}') {
      ++at_;
    } else {
      for (;;) {
        if (AtEnd() || text_[at_] != '"') return false;
        members.emplace_back();
        if (!ReadString(members.back().first)) return false;
        SkipWhiteSpace();
        if (AtEnd() || text_[at_] != ':') return false;
        ++at_;
        SkipWhiteSpace();
        if (!ReadValue(members.back().second, depth + 1)) return false;
        SkipWhiteSpace();
        if (AtEnd()) return false;
        if (text_[at_] == '}') {
          ++at_;
          break;
        }
        if (text_[at_] != ',') return false;
        ++at_;
        SkipWhiteSpace();
      }
    }
    auto map = std::make_shared<LooseMap>();
    map->Reserve(members.size());
    for (auto& [key, member] : members) map->Set(std::move(key), std::move(member));
    members.clear();
    value = sys::Object(std::move(map));
    return true;
  }

  bool ReadArray(sys::Object& value, int depth) {
    if (depth >= MaxDepth) return false;
    ++at_;  // [
    auto& elements = Scratch(elements_, depth);
    SkipWhiteSpace();
    if (!AtEnd() && text_[at_] == ']') {
      ++at_;
    } else {
      for (;;) {
        elements.emplace_back();
        if (!ReadValue(elements.back(), depth + 1)) return false;
        SkipWhiteSpace();
        if (AtEnd()) return false;
        if (text_[at_] == ']') {
          ++at_;
          break;
        }
        if (text_[at_] != ',') return false;
        ++at_;
        SkipWhiteSpace();
      }
    }
    auto list = std::make_shared<LooseList>(std::make_move_iterator(elements.begin()),
                                            std::make_move_iterator(elements.end()));
    elements.clear();
    value = sys::Object(std::move(list));
    return true;
  }

  // A buffer for each depth, kept for the next value at that depth; a deque, so that a deeper one
  // added later moves none of those in use.
  template <class Item>
  static std::vector<Item>& Scratch(std::deque<std::vector<Item>>& buffers, int depth) {
    while (buffers.size() <= static_cast<std::size_t>(depth)) buffers.emplace_back();
    std::vector<Item>& buffer = buffers[static_cast<std::size_t>(depth)];
    buffer.clear();
    return buffer;
  }

  static int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  // Four hexadecimal digits after "\u"; -1 when they are not.
  int ReadHexQuad() {
    if (text_.size() - at_ < 4) return -1;
    int value = 0;
    for (int i = 0; i < 4; ++i) {
      const int digit = HexDigit(text_[at_++]);
      if (digit < 0) return -1;
      value = (value << 4) | digit;
    }
    return value;
  }

  // At the opening quote; the text without its escapes.
  bool ReadString(std::string& out) {
    ++at_;  // "
    std::size_t run = at_;  // the start of the bytes not yet copied
    for (;;) {
      if (AtEnd()) return false;
      const unsigned char c = Byte(at_);
      if (c == '"') break;
      if (c < 0x20) return false;
      if (c < 0x80 && c != '\\') {
        ++at_;
        continue;
      }
      if (c >= 0x80) {
        const sys::Utf8CodePoint decoded = sys::DecodeUtf8At(text_, at_);
        if (!decoded.valid) return false;
        at_ += decoded.byteCount;
        continue;
      }
      out.append(text_.data() + run, at_ - run);
      ++at_;  // backslash
      if (AtEnd()) return false;
      const char escape = text_[at_++];
      switch (escape) {
        case '"':
        case '\\':
        case '/': out += escape; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          const int first = ReadHexQuad();
          if (first < 0) return false;
          char32_t codePoint = static_cast<char32_t>(first);
          if (first >= 0xD800 && first <= 0xDBFF) {
            if (text_.size() - at_ < 2 || text_[at_] != '\\' || text_[at_ + 1] != 'u') return false;
            at_ += 2;
            const int second = ReadHexQuad();
            if (second < 0xDC00 || second > 0xDFFF) return false;
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + static_cast<char32_t>(second - 0xDC00);
          } else if (first >= 0xDC00 && first <= 0xDFFF) {
            return false;
          }
          sys::AppendUtf8(out, codePoint);
          break;
        }
        default: return false;
      }
      run = at_;
    }
    out.append(text_.data() + run, at_ - run);
    ++at_;  // "
    return true;
  }

  bool IsDigitAt(std::size_t at) const { return at < text_.size() && text_[at] >= '0' && text_[at] <= '9'; }

  bool ReadNumber(sys::Object& value) {
    const std::size_t start = at_;
    const bool negative = text_[at_] == '-';
    if (negative) ++at_;
    if (!IsDigitAt(at_)) return false;
    if (text_[at_] == '0') {
      ++at_;
    } else {
      while (IsDigitAt(at_)) ++at_;
    }
    const std::size_t integerEnd = at_;
    bool whole = true;
    if (at_ < text_.size() && text_[at_] == '.') {
      ++at_;
      if (!IsDigitAt(at_)) return false;
      while (IsDigitAt(at_)) ++at_;
      whole = false;
    }
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
      ++at_;
      if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
      if (!IsDigitAt(at_)) return false;
      while (IsDigitAt(at_)) ++at_;
      whole = false;
    }
    if (whole) {
      // The digits in 64 bits, as strtoull and strtoll read them; beyond, a double.
      std::uint64_t magnitude = 0;
      bool fits = true;
      for (std::size_t i = start + (negative ? 1 : 0); i < integerEnd && fits; ++i) {
        const auto digit = static_cast<std::uint64_t>(text_[i] - '0');
        fits = magnitude <= (std::numeric_limits<std::uint64_t>::max() - digit) / 10;
        magnitude = magnitude * 10 + digit;
      }
      constexpr auto kSignedMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
      if (fits && !negative) {
        value = magnitude <= kSignedMax ? sys::Object(static_cast<std::int64_t>(magnitude))
                                        : sys::Object(static_cast<double>(magnitude));
        return true;
      }
      if (fits && magnitude <= kSignedMax + 1) {
        value = sys::Object(static_cast<std::int64_t>(std::uint64_t{0} - magnitude));
        return true;
      }
    }
    double number = 0;
    const auto [end, error] = std::from_chars(text_.data() + start, text_.data() + at_, number);
    if (end != text_.data() + at_) return false;
    if (error == std::errc::result_out_of_range) {
      // Too small for a double reads as a zero of its sign; too large refuses the text.
      if (!Underflows(start)) return false;
      number = negative ? -0.0 : 0.0;
    } else if (error != std::errc() || !std::isfinite(number)) {
      return false;
    }
    value = sys::Object(number);
    return true;
  }

  // Whether the number from `start` to the position, out of a double's range, is near zero rather than
  // beyond the largest double: its first significant digit's power of ten is far below zero.
  bool Underflows(std::size_t start) const {
    std::int64_t power = 0;
    bool seen = false;
    bool afterPoint = false;
    std::size_t at = start;
    for (; at < at_ && text_[at] != 'e' && text_[at] != 'E'; ++at) {
      const char c = text_[at];
      if (c == '.') {
        afterPoint = true;
      } else if (c >= '1' && c <= '9' && !seen) {
        seen = true;
        if (afterPoint) --power;
      } else if (c >= '0' && c <= '9') {
        if (seen && !afterPoint) ++power;
        if (!seen && afterPoint) --power;
      }
    }
    std::int64_t exponent = 0;
    if (at < at_) {
      ++at;
      const bool negativeExponent = text_[at] == '-';
      if (text_[at] == '-' || text_[at] == '+') ++at;
      for (; at < at_; ++at) exponent = std::min<std::int64_t>(exponent * 10 + (text_[at] - '0'), 1'000'000'000);
      if (negativeExponent) exponent = -exponent;
    }
    return power + exponent < 0;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  std::deque<std::vector<std::pair<std::string, sys::Object>>> members_;
  std::deque<std::vector<sys::Object>> elements_;
};

}  // namespace

std::optional<sys::Object> Read(std::string_view text) { return Reader(text).Read(); }

Core::Util::LooseMapPtr ReadObject(std::string_view text) {
  const std::optional<sys::Object> value = Read(text);
  const auto* map = value ? value->As<Core::Util::LooseMapPtr>() : nullptr;
  return map ? *map : nullptr;
}

Core::Util::LooseMapPtr ReadObject(const std::optional<std::string>& text) {
  return text ? ReadObject(std::string_view(*text)) : nullptr;
}

const sys::Object* JsonFields::Member(std::string_view name) const { return members_.Find(std::string(name)); }

void JsonFields::Read(std::string_view name, std::optional<std::string>& field) const {
  const sys::Object* member = Member(name);
  if (!member) return;
  if (member->IsNull()) {
    field.reset();
  } else if (const auto* text = member->As<std::string>()) {
    field = *text;
  }
}

void JsonFields::Read(std::string_view name, bool& field) const {
  const sys::Object* member = Member(name);
  if (const auto* flag = member ? member->As<bool>() : nullptr) field = *flag;
}

void JsonFields::Read(std::string_view name, std::int32_t& field) const {
  const sys::Object* member = Member(name);
  const auto* number = member ? member->As<std::int64_t>() : nullptr;
  if (number && *number >= std::numeric_limits<std::int32_t>::min() &&
      *number <= std::numeric_limits<std::int32_t>::max()) {
    field = static_cast<std::int32_t>(*number);
  }
}

void JsonFields::Read(std::string_view name, std::int64_t& field) const {
  const sys::Object* member = Member(name);
  if (const auto* number = member ? member->As<std::int64_t>() : nullptr) field = *number;
}

void JsonFields::Read(std::string_view name, double& field) const {
  const sys::Object* member = Member(name);
  if (!member) return;
  if (const auto* whole = member->As<std::int64_t>()) {
    field = static_cast<double>(*whole);
  } else if (const auto* number = member->As<double>()) {
    field = *number;
  }
}

void JsonFields::Read(std::string_view name, float& field) const {
  double wide = field;
  Read(name, wide);
  field = static_cast<float>(wide);
}

}  // namespace Qalvi::QADE::AdJson
