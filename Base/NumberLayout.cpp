/*
 * Turns a sign, a run of decimal digits and a scale into text, where the scale counts the digits
 * before the point: "125" at scale 2 is 12.5 and at scale -1 is 0.0125. ParseStandardFormat and
 * IsDigitPattern classify a format string, and the Layout functions build the text. LayoutPattern
 * walks its pattern twice with WalkPattern, once to learn its shape and once to emit, so both
 * passes agree on what is quoted. It alone rounds; the other layouts print the digits they are
 * given.
 */
#include "Base/NumberLayout.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace sys::detail {

namespace {

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The digit at a position counted from the first significant digit; zero outside them.
char DigitAt(const DecimalDigits& number, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < number.digits.size() ? number.digits[static_cast<std::size_t>(index)]
                                                                                : '0';
}

// Empty when the scale is zero or negative; "12" at scale 4 is padded to "1200".
std::string IntegerPart(const DecimalDigits& number) {
  std::string integer;
  for (int i = 0; i < number.scale; ++i) integer += DigitAt(number, i);
  return integer;
}

std::string FractionPart(const DecimalDigits& number, int decimals) {
  std::string fraction;
  // A negative scale yields the leading zeros: "5" at scale -2 with three decimals reads positions
  // -2, -1 and 0, giving "005".
  for (int i = 0; i < decimals; ++i) fraction += DigitAt(number, number.scale + i);
  return fraction;
}

std::string Grouped(const std::string& integer) {
  std::string grouped;
  for (std::size_t i = 0; i < integer.size(); ++i) {
    // Counts the digits still to come, so "1234567" gets commas before its 2 and 5; the test on i
    // keeps "123" from starting with one.
    if (i > 0 && (integer.size() - i) % 3 == 0) grouped += ',';
    grouped += integer[i];
  }
  return grouped;
}

std::string Exponent(int exponent, char exponentChar, int minDigits) {
  std::string digits = std::to_string(std::abs(exponent));
  if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
  return std::string(1, exponentChar) + (exponent < 0 ? '-' : '+') + digits;
}

// What the first pass over a digit pattern learns.
struct PatternShape {
  int integerPlaceholders = 0;
  int integerMinDigits = 0;
  int fractionMax = 0;
  int fractionMin = 0;
  int percents = 0;
  bool grouped = false;
};

// Calls onChar(c, quoted) for every character of the pattern, resolving quotes and backslash escapes.
template <class OnChar>
void WalkPattern(std::string_view pattern, OnChar onChar) {
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // A backslash that ends the pattern has nothing to escape and falls through as a plain
    // character.
    if (c == '\\' && i + 1 < pattern.size()) {
      onChar(pattern[++i], true);
    } else if (c == '\'' || c == '"') {
      // Stops on the closing quote, which the outer loop then steps over; an unclosed quote runs
      // to the end. Backslashes in here are ordinary characters.
      for (++i; i < pattern.size() && pattern[i] != c; ++i) onChar(pattern[i], true);
    } else {
      onChar(c, false);
    }
  }
}

PatternShape ShapeOf(std::string_view pattern) {
  PatternShape shape;
  bool afterPoint = false;
  bool zeroSeen = false;
  bool commaPending = false;
  WalkPattern(pattern, [&](char c, bool quoted) {
    if (quoted) return;
    if (c == '0' || c == '#') {
      if (afterPoint) {
        ++shape.fractionMax;
        // The last '0' sets the minimum, so a '#' before it counts too: ".0#0#" shows at least
        // three decimals and at most four.
        if (c == '0') shape.fractionMin = shape.fractionMax;
      } else {
        ++shape.integerPlaceholders;
        zeroSeen = zeroSeen || c == '0';
        // Every placeholder from the first '0' on demands a digit: "#,##0" demands one, "0##"
        // three.
        if (zeroSeen) ++shape.integerMinDigits;
        if (commaPending) shape.grouped = true;
      }
    } else if (c == '.') {
      afterPoint = true;
    } else if (c == ',') {
      // A comma groups only between integer placeholders, so the trailing one in "0," has no
      // effect.
      commaPending = !afterPoint && shape.integerPlaceholders > 0;
    } else if (c == '%') {
      ++shape.percents;
    }
  });
  return shape;
}

}  // namespace

std::optional<StandardFormat> ParseStandardFormat(std::string_view format) {
  if (format.empty()) return StandardFormat{};
  if (!std::isalpha(static_cast<unsigned char>(format[0])) || format.size() > 10) return std::nullopt;
  StandardFormat standard{format[0], -1};
  if (format.size() > 1) {
    int precision = 0;
    for (char c : format.substr(1)) {
      if (!IsAsciiDigit(c)) return std::nullopt;
      // Clamping at each digit keeps the product below 1000, so a long precision cannot overflow
      // int.
      precision = std::min(precision * 10 + (c - '0'), kMaxPrecision);
    }
    standard.precision = precision;
  }
  return standard;
}

// "F10" passes too because of its zero, so the answer marks a custom pattern only once
// ParseStandardFormat has declined the text.
bool IsDigitPattern(std::string_view format) { return format.find_first_of("0#") != std::string_view::npos; }

std::string LayoutGeneral(const DecimalDigits& number, int maxDigits, char exponentChar) {
  std::string text = number.negative ? "-" : "";
  int pointPosition = number.scale;
  // The exponent is the scale less one: 0.0001 (scale -3) stays plain, while 0.00001 (scale -4)
  // becomes "1E-05".
  const bool scientific = !number.IsZero() && (pointPosition > maxDigits || pointPosition < -3);
  if (scientific) pointPosition = 1;
  const int digitCount = static_cast<int>(number.digits.size());
  if (pointPosition > 0) {
    for (int i = 0; i < pointPosition; ++i) text += DigitAt(number, i);
  } else {
    text += '0';
  }
  if (digitCount > std::max(pointPosition, 0)) {
    text += '.';
    // Zeros between the point and the first digit: scale -3 adds three, making "0.0001".
    for (int i = pointPosition; i < 0; ++i) text += '0';
    text.append(number.digits, static_cast<std::size_t>(std::max(pointPosition, 0)));
  }
  if (scientific) text += Exponent(number.scale - 1, exponentChar, 2);
  return text;
}

// Digits past `decimals` are cut, not rounded, so the number must come in already rounded.
std::string LayoutFixed(const DecimalDigits& number, int decimals, bool grouped) {
  std::string integer = IntegerPart(number);
  if (integer.empty()) integer = "0";
  std::string text = number.negative ? "-" : "";
  text += grouped ? Grouped(integer) : integer;
  if (decimals > 0) text += '.' + FractionPart(number, decimals);
  return text;
}

std::string LayoutScientific(const DecimalDigits& number, int decimals, char exponentChar) {
  std::string text = number.negative ? "-" : "";
  text += DigitAt(number, 0);
  if (decimals > 0) {
    text += '.';
    for (int i = 1; i <= decimals; ++i) text += DigitAt(number, i);
  }
  // Zero has no leading digit to take an exponent from, so it gets +000.
  return text + Exponent(number.IsZero() ? 0 : number.scale - 1, exponentChar, 3);
}

std::string LayoutPattern(DecimalDigits number, std::string_view pattern) {
  const PatternShape shape = ShapeOf(pattern);
  // Each '%' multiplies by 100 by moving the point two places: 0.125 under "0.0%" gives "12.5%".
  if (!number.IsZero()) number.scale += 2 * shape.percents;
  // Must follow the percent shift and precede the split into parts, as 9.96 under "0.0" carries
  // into the integer digits.
  RoundToDigits(number, number.scale + shape.fractionMax);

  std::string integer = IntegerPart(number);
  if (static_cast<int>(integer.size()) < shape.integerMinDigits) {
    integer.insert(0, static_cast<std::size_t>(shape.integerMinDigits) - integer.size(), '0');
  }
  std::string fraction = FractionPart(number, shape.fractionMax);
  while (static_cast<int>(fraction.size()) > shape.fractionMin && fraction.back() == '0') fraction.pop_back();

  // Integer digits beyond the placeholders all go where the first placeholder stands.
  const int integerLength = static_cast<int>(integer.size());
  // Negative when placeholders outnumber digits: 5 under "###" starts at -2, so the first two
  // print nothing. 1234 under "0" starts at 3, and the first placeholder prints "123" ahead of its
  // own digit.
  int nextIntegerDigit = integerLength - shape.integerPlaceholders;
  auto emitIntegerDigit = [&](std::string& text, int index) {
    text += integer[static_cast<std::size_t>(index)];
    const int remaining = integerLength - 1 - index;
    if (shape.grouped && remaining > 0 && remaining % 3 == 0) text += ',';
  };

  // Decided after rounding, so a negative number that rounded to zero shows no sign. The sign
  // precedes even leading literals.
  std::string text = number.negative && !number.IsZero() ? "-" : "";
  bool afterPoint = false;
  bool integerStarted = false;
  std::size_t nextFractionDigit = 0;
  WalkPattern(pattern, [&](char c, bool quoted) {
    if (quoted) {
      text += c;
    } else if ((c == '0' || c == '#') && !afterPoint) {
      if (!integerStarted) {
        integerStarted = true;
        for (int i = 0; i < nextIntegerDigit; ++i) emitIntegerDigit(text, i);
      }
      if (nextIntegerDigit >= 0) emitIntegerDigit(text, nextIntegerDigit);
      ++nextIntegerDigit;
    } else if (c == '0' || c == '#') {
      if (nextFractionDigit < fraction.size()) text += fraction[nextFractionDigit++];
    } else if (c == '.') {
      // With no decimals left the point goes as well: 5 under "0.##" is "5".
      if (!afterPoint && !fraction.empty()) text += '.';
      afterPoint = true;
    } else if (c != ',') {
      text += c;
    }
  });
  return text;
}

}  // namespace sys::detail
