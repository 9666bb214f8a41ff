#include "Sdk/Core/Conversion/NumberScanner.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>

namespace Qalvi::Core::Util::detail {

namespace {

__extension__ using Wide = unsigned __int128;

constexpr std::string_view kCurrencySymbol = "\xC2\xA4";  // the invariant culture's "¤"
constexpr int kExponentLimit = 1'000'000;                 // far beyond every type's range

bool IsNumberWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsNumberDigit(char c) { return c >= '0' && c <= '9'; }

class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}
  bool AtEnd() const { return at_ == text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[at_]; }
  void Skip() { ++at_; }
  bool Take(std::string_view token) {
    if (text_.substr(at_, token.size()) != token) return false;
    at_ += token.size();
    return true;
  }
  bool TakeSign(bool& negative) {
    if (Peek() != '+' && Peek() != '-') return false;
    negative = Peek() == '-';
    Skip();
    return true;
  }
  void SkipWhite() {
    while (!AtEnd() && IsNumberWhite(Peek())) Skip();
  }
  std::size_t Position() const { return at_; }
  void Rewind(std::size_t position) { at_ = position; }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
  return text.size() == word.size() && std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
           const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
           return lower(a) == lower(b);
         });
}

std::string_view TrimAllowedWhite(std::string_view text, unsigned styles) {
  if (styles & AllowLeadingWhite) {
    while (!text.empty() && IsNumberWhite(text.front())) text.remove_prefix(1);
  }
  if (styles & AllowTrailingWhite) {
    while (!text.empty() && IsNumberWhite(text.back())) text.remove_suffix(1);
  }
  return text;
}

}  // namespace

std::optional<ScannedNumber> ScanNumber(std::string_view text, unsigned styles) {
  Cursor cursor(text);
  if (styles & AllowLeadingWhite) cursor.SkipWhite();
  ScannedNumber number;
  bool signed_ = false, parenthesis = false, currency = false;
  for (;;) {
    if (!signed_ && (styles & AllowLeadingSign) && cursor.TakeSign(number.negative)) {
      signed_ = true;
    } else if (!parenthesis && (styles & AllowParentheses) && cursor.Take("(")) {
      parenthesis = true;
    } else if (!currency && (styles & AllowCurrencySymbol) && cursor.Take(kCurrencySymbol)) {
      currency = true;
      if (styles & AllowLeadingWhite) cursor.SkipWhite();
    } else {
      break;
    }
  }
  for (; !cursor.AtEnd(); cursor.Skip()) {
    const char c = cursor.Peek();
    if (IsNumberDigit(c)) {
      number.digits += c;
    } else if (!(c == ',' && (styles & AllowThousands) && !number.digits.empty())) {
      break;
    }
  }
  if ((styles & AllowDecimalPoint) && cursor.Take(".")) {
    for (; IsNumberDigit(cursor.Peek()); cursor.Skip()) {
      number.digits += cursor.Peek();
      --number.exponent;
    }
  }
  if (number.digits.empty()) return std::nullopt;
  if ((styles & AllowExponent) && (cursor.Peek() == 'e' || cursor.Peek() == 'E')) {
    const std::size_t mark = cursor.Position();
    cursor.Skip();
    bool negativeExponent = false;
    cursor.TakeSign(negativeExponent);
    if (IsNumberDigit(cursor.Peek())) {
      int exponent = 0;
      for (; IsNumberDigit(cursor.Peek()); cursor.Skip())
        exponent = std::min(exponent * 10 + (cursor.Peek() - '0'), kExponentLimit);
      number.exponent += negativeExponent ? -exponent : exponent;
    } else {
      cursor.Rewind(mark);  // a lone "e" is trailing text
    }
  }
  bool closed = false;
  for (;;) {
    if (!signed_ && (styles & AllowTrailingSign) && cursor.TakeSign(number.negative)) {
      signed_ = true;
    } else if (parenthesis && !closed && cursor.Take(")")) {
      closed = true;
    } else if (!currency && (styles & AllowCurrencySymbol) && cursor.Take(kCurrencySymbol)) {
      currency = true;
    } else {
      break;
    }
  }
  if (parenthesis != closed || (parenthesis && signed_)) return std::nullopt;
  if (parenthesis) number.negative = true;
  if (styles & AllowTrailingWhite) cursor.SkipWhite();
  if (!cursor.AtEnd()) return std::nullopt;
  return number;
}

std::optional<double> ScanFloatingSymbol(std::string_view text, unsigned styles) {
  text = TrimAllowedWhite(text, styles);
  bool negative = false;
  if ((styles & AllowLeadingSign) && !text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (EqualsIgnoringCase(text, "NaN")) return std::numeric_limits<double>::quiet_NaN();
  if (EqualsIgnoringCase(text, "Infinity")) {
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  }
  return std::nullopt;
}

template <class Integer>
Parsed<Integer> ParseInteger(std::string_view text, unsigned styles) {
  const auto number = ScanNumber(text, styles);
  if (!number) return {};
  std::string_view digits = number->digits;
  if (number->exponent < 0) {
    // The class library takes a fraction that is not zero for a value out of the integer's range.
    const auto fraction = digits.substr(digits.size() - static_cast<std::size_t>(-number->exponent));
    if (fraction.find_first_not_of('0') != std::string_view::npos) return {ParseStatus::Overflow};
    digits.remove_suffix(fraction.size());
  }
  const Wide limit = Wide(1) << 64;
  Wide magnitude = 0;
  const auto append = [&](int digit) { magnitude = std::min(magnitude * 10 + static_cast<Wide>(digit), limit); };
  for (const char c : digits) append(c - '0');
  for (int i = 0; i < number->exponent && magnitude != 0 && magnitude < limit; ++i) append(0);
  const Wide largest = static_cast<Wide>(std::numeric_limits<Integer>::max());
  const Wide smallest = std::is_signed_v<Integer> ? largest + 1 : 0;  // the magnitude of the minimum
  if (number->negative ? magnitude > smallest : magnitude > largest) return {ParseStatus::Overflow};
  const auto value = number->negative ? static_cast<Integer>(Wide(0) - magnitude) : static_cast<Integer>(magnitude);
  return {ParseStatus::Ok, value};
}

template <class Float>
Parsed<Float> ParseFloating(std::string_view text, unsigned styles) {
  if (const auto symbol = ScanFloatingSymbol(text, styles)) return {ParseStatus::Ok, static_cast<Float>(*symbol)};
  const auto number = ScanNumber(text, styles);
  if (!number) return {};
  const std::string_view digits =
      std::string_view(number->digits).substr(std::min(number->digits.find_first_not_of('0'), number->digits.size()));
  Float magnitude = 0;
  if (!digits.empty()) {
    const std::string exact = std::string(digits) + "e" + std::to_string(number->exponent);
    const auto [end, error] = std::from_chars(exact.data(), exact.data() + exact.size(), magnitude);
    if (error == std::errc::result_out_of_range) {
      const bool tooLarge = static_cast<long long>(digits.size()) + number->exponent > 0;
      magnitude = tooLarge ? std::numeric_limits<Float>::infinity() : Float(0);
    }
  }
  return {ParseStatus::Ok, number->negative ? -magnitude : magnitude};
}

Parsed<sys::Decimal> ParseDecimal(std::string_view text, unsigned styles) {
  const auto number = ScanNumber(text, styles);
  if (!number) return {};
  const auto value = sys::Decimal::FromDigits(number->negative, number->digits, number->exponent);
  if (!value) return {ParseStatus::Overflow};
  return {ParseStatus::Ok, *value};
}

template Parsed<std::int8_t> ParseInteger<std::int8_t>(std::string_view, unsigned);
template Parsed<std::uint8_t> ParseInteger<std::uint8_t>(std::string_view, unsigned);
template Parsed<std::int16_t> ParseInteger<std::int16_t>(std::string_view, unsigned);
template Parsed<std::uint16_t> ParseInteger<std::uint16_t>(std::string_view, unsigned);
template Parsed<std::int32_t> ParseInteger<std::int32_t>(std::string_view, unsigned);
template Parsed<std::uint32_t> ParseInteger<std::uint32_t>(std::string_view, unsigned);
template Parsed<std::int64_t> ParseInteger<std::int64_t>(std::string_view, unsigned);
template Parsed<std::uint64_t> ParseInteger<std::uint64_t>(std::string_view, unsigned);
template Parsed<float> ParseFloating<float>(std::string_view, unsigned);
template Parsed<double> ParseFloating<double>(std::string_view, unsigned);

}  // namespace Qalvi::Core::Util::detail
