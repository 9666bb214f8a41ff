#include "Base/DecimalDigits.h"

#include <charconv>

namespace sys::detail {

namespace {

void Normalise(DecimalDigits& number) {
  const auto last = number.digits.find_last_not_of('0');
  number.digits.erase(last == std::string::npos ? 0 : last + 1);
  if (number.digits.empty()) number.scale = 0;
}

}  // namespace

DecimalDigits DecimalFromText(std::string_view text) {
  DecimalDigits number;
  std::size_t at = 0;
  if (at < text.size() && text[at] == '-') {
    number.negative = true;
    ++at;
  }
  int integerDigits = 0;
  bool afterPoint = false;
  for (; at < text.size() && text[at] != 'e' && text[at] != 'E'; ++at) {
    const char c = text[at];
    if (c == '.') {
      afterPoint = true;
      continue;
    }
    if (!afterPoint) ++integerDigits;
    if (c == '0' && number.digits.empty()) {
      --integerDigits;  // a leading zero moves the point, it is not a digit
      continue;
    }
    number.digits += c;
  }
  int exponent = 0;
  if (at < text.size()) {
    ++at;
    if (at < text.size() && text[at] == '+') ++at;
    std::from_chars(text.data() + at, text.data() + text.size(), exponent);
  }
  number.scale = integerDigits + exponent;
  Normalise(number);
  return number;
}

DecimalDigits DecimalFromInteger(std::uint64_t magnitude, bool negative) {
  char buffer[24];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
  DecimalDigits number{negative && magnitude != 0, std::string(buffer, end), static_cast<int>(end - buffer)};
  if (magnitude == 0) number.digits.clear();
  Normalise(number);
  return number;
}

void RoundToDigits(DecimalDigits& number, int keep) {
  if (keep < 0) {
    number.digits.clear();
    Normalise(number);
    return;
  }
  if (static_cast<std::size_t>(keep) >= number.digits.size()) return;
  const bool roundUp = number.digits[static_cast<std::size_t>(keep)] >= '5';
  number.digits.resize(static_cast<std::size_t>(keep));
  if (roundUp) {
    auto position = number.digits.size();
    while (position > 0 && number.digits[position - 1] == '9') number.digits[--position] = '0';
    if (position == 0) {
      number.digits.assign(1, '1');  // every kept digit carried over
      ++number.scale;
    } else {
      ++number.digits[position - 1];
    }
  }
  Normalise(number);
}

}  // namespace sys::detail
