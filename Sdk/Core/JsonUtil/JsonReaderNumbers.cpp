// The reader's numbers: integers with range checks in their own width, doubles with a 32-bit integer
// path for integral values before any floating-point work.

#include <bit>
#include <cmath>
#include <cstring>
#include <optional>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include "Sdk/Core/JsonUtil/JsonLookupTables.h"
#include "Sdk/Core/JsonUtil/JsonReader.h"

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

// GCC returns a std::optional of a number by storing the engaged flag as a byte and loading it back
// with the bytes around it, which the processor cannot forward from the store: a stall of a dozen
// cycles on every number read. Copied from a value of full-width fields instead, the optional goes back
// in registers. For the standard libraries whose layout is known (the value, then the flag).
template <class T>
std::optional<T> Engaged(T value) {
#if defined(__GLIBCXX__) || defined(_LIBCPP_VERSION)
  if constexpr (std::endian::native == std::endian::little && sizeof(std::optional<T>) == 2 * sizeof(T) &&
                std::is_trivially_copyable_v<std::optional<T>>) {
    using Flag = std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t>;
    const struct {
      T value;
      Flag engaged;
    } bytes{value, 1};
    static_assert(sizeof bytes == sizeof(std::optional<T>));
    std::optional<T> result;
    std::memcpy(static_cast<void*>(&result), &bytes, sizeof result);
    return result;
  }
#endif
  return value;
}

// The common number first: a sign, a first digit other than 0 and fewer digits than can overflow, then
// the end of the text (the padding's double quote) or an ASCII character that may follow a number; or
// a lone 0, which gives 0 whatever its sign, then the end of the text or an ASCII number break. Its
// magnitude and sign and the position after it; not `read` for any other number, which the full parse
// reads. Inline into each typed read: most numbers take no more than this.
[[gnu::always_inline]] inline bool ReadShortWhole(const char* bytes, std::int32_t size, std::int32_t start, int maxDigits,
                                                  std::uint64_t& magnitude, std::int32_t& end, bool& negative) {
  const auto* text = reinterpret_cast<const unsigned char*>(bytes);
  negative = text[start] == '-';
  std::int32_t at = start + (negative ? 1 : 0);
  auto digit = static_cast<unsigned>(text[at] - '0');
  if (digit == 0) {
    const unsigned char next = text[++at];
    negative = false;
    magnitude = 0;
    end = at;
    return next == ',' || next == '}' || next == ']' || at >= size ||
           (next < 0x80 && JsonLookupTables::Tables::kNumberBreaks[next]);
  }
  if (digit > 9) return false;
  std::uint64_t whole = digit;
  const std::int32_t last = at + maxDigits;
  while (++at < last && (digit = static_cast<unsigned>(text[at] - '0')) <= 9) whole = whole * 10 + digit;
  const unsigned char next = text[at];
  magnitude = whole;
  end = at;
  return next == ',' || next == '}' || next == ']' || (next < 0x80 && JsonLookupTables::Tables::kWordBreaks[next]);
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

// A number right at the position, as the full reading reads it (JsonReader.cpp), else the full reading.
template <class Integer>
std::optional<Integer> JsonReader::ReadWhole() {
  const std::int32_t at = mPosition;
  std::uint64_t magnitude = 0;
  std::int32_t end = 0;
  bool negative = false;
  if (!ReadShortWhole(text_, size_, at, std::numeric_limits<Integer>::digits10, magnitude, end, negative)) {
    return ReadWholeFully<Integer>();
  }
  mTokenPosition = at;
  mPosition = end;
  const auto value = static_cast<Integer>(magnitude);
  return Engaged(negative ? static_cast<Integer>(-value) : value);
}

template <class Integer>
std::optional<Integer> JsonReader::ReadWholeFully() {
  if (!ReadValueOrNull(JsonToken::Number)) return std::nullopt;
  std::uint64_t magnitude = 0;
  std::int32_t end = 0;
  bool negative = false;
  if (!ReadShortWhole(text_, size_, mTokenPosition, std::numeric_limits<Integer>::digits10, magnitude, end, negative)) {
    return ParseInteger<Integer>();
  }
  mPosition = end;
  const auto value = static_cast<Integer>(magnitude);
  return negative ? static_cast<Integer>(-value) : value;
}

std::optional<std::int32_t> JsonReader::ReadInt() { return ReadWhole<std::int32_t>(); }

std::optional<std::int64_t> JsonReader::ReadLong() { return ReadWhole<std::int64_t>(); }

std::optional<double> JsonReader::ReadDouble() {
  const std::int32_t at = mPosition;
  std::uint64_t magnitude = 0;
  std::int32_t end = 0;
  bool negative = false;
  if (!ReadShortWhole(text_, size_, at, std::numeric_limits<std::int32_t>::digits10, magnitude, end, negative)) {
    return ReadDoubleFully();
  }
  mTokenPosition = at;
  mPosition = end;
  const auto value = static_cast<double>(magnitude);
  return Engaged(negative ? -value : value);
}

std::optional<double> JsonReader::ReadDoubleFully() {
  if (!ReadValueOrNull(JsonToken::Number)) return std::nullopt;
  std::uint64_t magnitude = 0;
  std::int32_t end = 0;
  bool negative = false;
  if (!ReadShortWhole(text_, size_, mTokenPosition, std::numeric_limits<std::int32_t>::digits10, magnitude, end,
                      negative)) {
    return ParseNumber();
  }
  mPosition = end;
  const auto value = static_cast<double>(magnitude);
  return negative ? -value : value;
}

std::optional<float> JsonReader::ReadFloat() {
  const std::optional<double> value = ReadDouble();
  if (!value) return std::nullopt;
  return NarrowToSingle(*value);
}

}  // namespace Qalvi::Core::JsonUtil
