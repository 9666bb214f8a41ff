// The reader's numbers: integers with range checks in their own width, doubles with a 32-bit integer
// path for integral values before any floating-point work.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include "Sdk/Core/JsonUtil/JsonLookupTables.h"
#include "Sdk/Core/JsonUtil/JsonReader.h"
#include "Sdk/Core/JsonUtil/JsonShortNumber.h"

namespace Qalvi::Core::JsonUtil {

namespace {

using JsonLookupTables::IsNumberBreak;
using JsonLookupTables::IsWordBreak;

// Any longer exponent gives zero or infinity anyway; capping keeps the arithmetic defined.
constexpr std::int64_t kExponentCap = 1'000'000'000'000;

bool IsDigit(char16_t character) { return character >= u'0' && character <= u'9'; }

struct IntegerTexts {
  std::string operation;  // "ParseInt"
  std::string typeName;   // "int"
  std::string article;    // "an"
};

template <class Integer>
const IntegerTexts& TextsOf() {
  static const IntegerTexts texts = std::is_same_v<Integer, std::int32_t> ? IntegerTexts{"ParseInt", "int", "an"}
                                                                          : IntegerTexts{"ParseLong", "long", "a"};
  return texts;
}

// The nearest single, as the conversion rounds it, without the undefined cast of an out-of-range double.
float NarrowToSingle(double value) {
  constexpr double kMax = std::numeric_limits<float>::max();
  constexpr double kRoundsToInfinity = 0x1p128 - 0x1p103;  // halfway between the largest single and 2^128
  if (std::isnan(value) || std::fabs(value) <= kMax) return static_cast<float>(value);
  const float magnitude =
      std::fabs(value) < kRoundsToInfinity ? std::numeric_limits<float>::max() : std::numeric_limits<float>::infinity();
  return value < 0 ? -magnitude : magnitude;
}

}  // namespace

// Digits, signs and the letters of exponents are ASCII: byte positions step through them one by one;
// what ends a number is read as its code unit.
template <class Integer>
Integer JsonReader::ParseInteger() {
  using Unsigned = std::make_unsigned_t<Integer>;
  const IntegerTexts& texts = TextsOf<Integer>();
  mPosition = mTokenPosition;
  char16_t character = UnitAt(mPosition);
  const bool negative = character == u'-';
  if (negative) {
    if (++mPosition >= Size()) Fail("Unexpected end of json after the '-' sign");
    character = UnitAt(mPosition);
    if (!IsDigit(character)) {
      FailWithChar(texts.operation + " failed. Invalid char '{0}' immediately after a sign char", character);
    }
  } else if (!IsDigit(character)) {
    FailWithChar(texts.operation + " failed. Invalid first char '{0}'", character);
  }
  if (character == u'0') {
    if (++mPosition >= Size() || IsNumberBreak(UnitAt(mPosition))) return 0;
    Fail("Leading 0 is detected while parsing " + texts.article + " " + texts.typeName + " value");
  }
  constexpr auto kMax = static_cast<Unsigned>(std::numeric_limits<Integer>::max());
  const Unsigned limit = negative ? kMax + 1 : kMax;
  Unsigned value = 0;
  while (mPosition < Size() && IsDigit(character = UnitAt(mPosition))) {
    const auto digit = static_cast<Unsigned>(character - u'0');
    if (value > (limit - digit) / 10) Fail("The number exceeds the range of " + texts.typeName + " type");
    value = static_cast<Unsigned>(value * 10 + digit);
    ++mPosition;
  }
  if (mPosition < Size() && !IsWordBreak(character)) {
    Fail("Unexpected character after " + texts.typeName + " number");
  }
  return static_cast<Integer>(negative ? static_cast<Unsigned>(Unsigned{0} - value) : value);
}

double JsonReader::ParseNumber() {
  mPosition = mTokenPosition;
  char16_t character = UnitAt(mPosition);
  const bool negative = character == u'-';
  if (negative) {
    if (++mPosition >= Size()) Fail("Unexpected end of json after the '-' sign");
    character = UnitAt(mPosition);
    if (!IsDigit(character)) FailWithChar("Invalid char '{0}' immediately after a sign char", character);
  } else if (!IsDigit(character)) {
    FailWithChar("Invalid first char '{0}' in a number", character);
  }

  double mantissa = 0;
  std::int64_t fractionDigits = 0;
  std::int64_t exponent = 0;
  bool negativeExponent = false;
  const auto value = [&] {
    const double magnitude =
        mantissa * JsonLookupTables::Exp10((negativeExponent ? -exponent : exponent) - fractionDigits);
    return negative ? -magnitude : magnitude;
  };
  // Moves to the next character; false at the end of the text, where the number is complete.
  const auto advance = [&] {
    if (++mPosition >= Size()) return false;
    character = UnitAt(mPosition);
    return true;
  };

  if (character == u'0') {
    if (!advance()) return 0.0;
    if (character != u'.') {
      if (IsNumberBreak(character)) return 0.0;
      Fail("Leading 0 is detected while parsing a number");
    }
  } else {
    std::int32_t whole = 0;
    bool overflowed = false;
    do {
      const int digit = character - u'0';
      if (!overflowed && whole > (std::numeric_limits<std::int32_t>::max() - digit) / 10) {
        overflowed = true;
        mantissa = whole;
      }
      if (overflowed) {
        mantissa = mantissa * 10 + digit;
      } else {
        whole = whole * 10 + digit;
      }
      if (!advance()) return overflowed ? value() : (negative ? -static_cast<double>(whole) : whole);
    } while (IsDigit(character));
    if (!overflowed) {
      if (IsWordBreak(character)) return negative ? -static_cast<double>(whole) : whole;
      mantissa = whole;
    }
  }

  if (character == u'.') {
    character = CharAt(++mPosition);
    while (IsDigit(character)) {
      mantissa = mantissa * 10 + (character - u'0');
      ++fractionDigits;
      if (!advance()) return value();
    }
  }
  if (character == u'e' || character == u'E') {
    character = CharAt(++mPosition);
    if (character == u'-') {
      negativeExponent = true;
      character = CharAt(++mPosition);
    }
    if (character == u'+') character = CharAt(++mPosition);
    while (IsDigit(character)) {
      exponent = std::min(exponent * 10 + (character - u'0'), kExponentCap);
      if (!advance()) return value();
    }
  }
  if (!IsWordBreak(character)) Fail("Unexpected character after number");
  return value();
}

// The full reading behind the short form (JsonReader.h); the short form again for a number after white space.
template <class Number>
std::optional<Number> JsonReader::ReadNumberFully() {
  if (!ReadValueOrNull(JsonToken::Number)) return std::nullopt;
  Number value{};
  std::int32_t end = 0;
  if (!detail::ReadShortNumber(text_, size_, mTokenPosition, value, end)) {
    if constexpr (std::is_integral_v<Number>) {
      return ParseInteger<Number>();
    } else {
      return ParseNumber();
    }
  }
  mPosition = end;
  return value;
}

template std::optional<std::int32_t> JsonReader::ReadNumberFully<std::int32_t>();
template std::optional<std::int64_t> JsonReader::ReadNumberFully<std::int64_t>();
template std::optional<double> JsonReader::ReadNumberFully<double>();

std::optional<float> JsonReader::ReadFloat() {
  const std::optional<double> value = ReadDouble();
  if (!value) return std::nullopt;
  return NarrowToSingle(*value);
}

}  // namespace Qalvi::Core::JsonUtil
