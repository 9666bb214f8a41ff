/*
 * Converts loose values and text to a fixed set of target types. FromValue first has Classify
 * reduce the object to one of a few source kinds, then ConvertSource visits that kind and picks
 * the rule for the target; text goes on to FromText, which callers can also enter directly.
 * Integers pass through a 128-bit form and one shared range check, so a value that does not fit
 * raises an overflow instead of wrapping. The classified source may borrow text from the object,
 * which therefore has to outlive it.
 */
#include "Sdk/Core/Conversion/ConvertInvariant.h"

#include <cmath>
#include <limits>
#include <variant>

#include "Base/Exception.h"
#include "Base/Invariant.h"
#include "Base/TypeName.h"
#include "Base/Utf16.h"
#include "Base/Invariant.h"
#include "Sdk/Core/Conversion/DateTimeText.h"
#include "Sdk/Core/Conversion/NumberScanner.h"

namespace Qalvi::Core::Util::ConvertInvariant::detail {

namespace {

using Util::detail::ParseStatus;
// Wide enough for both signed and unsigned 64-bit values, so one signed type serves every integer
// source.
__extension__ using Int128 = __int128;

// A value as one of the kinds the conversions know; integers of every width widen losslessly.
struct Unconvertible {};
using Source = std::variant<std::monostate, bool, char16_t, Int128, float, double, sys::Decimal, std::string_view,
                            sys::DateTime, Unconvertible>;

// Fills the source only when the object holds a T. A string is stored as a view into the object,
// not as a copy.
template <class T>
bool Holds(const sys::Object& value, Source& source) {
  if (const T* held = value.As<T>()) {
    if constexpr (std::is_same_v<T, char>) {
      // Going through unsigned char avoids sign extension: byte 0xE9 becomes 0x00E9, not 0xFFE9,
      // where char is signed.
      source = static_cast<char16_t>(static_cast<unsigned char>(*held));
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char16_t>) {
      source = static_cast<Int128>(*held);
    } else if constexpr (std::is_same_v<T, std::string>) {
      source = std::string_view(*held);
    } else {
      source = *held;
    }
    return true;
  }
  return false;
}

Source Classify(const sys::Object& value) {
  // A default source holds monostate, which stands for none.
  Source source;
  if (value.IsNull()) return source;
  // Both long and long long are listed because they are distinct types even at equal width, and
  // the 64-bit aliases name only one of them.
  if (Holds<bool>(value, source) || Holds<char>(value, source) || Holds<char16_t>(value, source) ||
      Holds<std::int8_t>(value, source) || Holds<std::uint8_t>(value, source) || Holds<std::int16_t>(value, source) ||
      Holds<std::uint16_t>(value, source) || Holds<std::int32_t>(value, source) ||
      Holds<std::uint32_t>(value, source) || Holds<long>(value, source) || Holds<unsigned long>(value, source) ||
      Holds<long long>(value, source) || Holds<unsigned long long>(value, source) || Holds<float>(value, source) ||
      Holds<double>(value, source) || Holds<sys::Decimal>(value, source) || Holds<std::string>(value, source) ||
      Holds<sys::DateTime>(value, source)) {
    return source;
  }
  return Unconvertible{};
}

// The class library's short name of a type, as its cast messages print it.
template <class T>
std::string ShortName() {
  if constexpr (std::is_same_v<T, char16_t>) {
    return "Char";
  } else if constexpr (std::is_same_v<T, sys::DateTime>) {
    return "DateTime";
  } else {
    const std::string full = sys::TypeName<T>();
    // Drops the 7 characters of "System.", so "System.Int32" becomes "Int32".
    return full.rfind("System.", 0) == 0 ? full.substr(7) : full;
  }
}

std::string ShortName(const sys::Object& value) {
  if (value.Is<char>() || value.Is<char16_t>()) return "Char";
  if (value.Is<sys::DateTime>()) return "DateTime";
  const std::string full = value.TypeFullName();
  return full.rfind("System.", 0) == 0 ? full.substr(7) : full;
}

// Takes the original object because the classified source has lost the exact type: a widened
// integer no longer tells its width.
template <class Target>
[[noreturn]] void ThrowInvalidCast(const sys::Object& value) {
  throw sys::InvalidCastException("Invalid cast from '" + ShortName(value) + "' to '" + ShortName<Target>() + "'.");
}

[[noreturn]] void ThrowNotConvertible(const sys::Object& value) {
  throw sys::InvalidCastException("Unable to cast object of type '" + value.TypeFullName() +
                                  "' to type 'System.IConvertible'.");
}

template <class Target>
std::string OverflowMessage() {
  if constexpr (std::is_same_v<Target, std::uint8_t>) {
    return "Value was either too large or too small for an unsigned byte.";
  } else if constexpr (std::is_same_v<Target, std::int8_t>) {
    return "Value was either too large or too small for a signed byte.";
  } else if constexpr (std::is_same_v<Target, char16_t>) {
    return "Value was either too large or too small for a character.";
  } else {
    const std::string name = ShortName<Target>();
    // Picks the article by the first letter: "an Int32", but "a Decimal".
    return "Value was either too large or too small for " + std::string(name[0] == 'I' ? "an " : "a ") + name + ".";
  }
}

template <class Target>
[[noreturn]] void ThrowOverflow() {
  throw sys::OverflowException(OverflowMessage<Target>());
}

[[noreturn]] void ThrowBadNumberText(std::string_view text) {
  throw sys::FormatException("The input string '" + std::string(text) + "' was not in a correct format.");
}

// Compares in 128 bits, before narrowing, so the limits of every integer target are exact. For an
// unsigned byte, 255 passes and 300 raises an overflow.
template <class Target>
Target InRange(Int128 value) {
  if (value < static_cast<Int128>(std::numeric_limits<Target>::min()) ||
      value > static_cast<Int128>(std::numeric_limits<Target>::max())) {
    ThrowOverflow<Target>();
  }
  return static_cast<Target>(value);
}

// 2.5 has the even floor 2 and stays 2, while 3.5 has the odd floor 3 and becomes 4. For -2.5 the
// floor is -3, which is odd, so the result is -2. NaN and the infinities come back unchanged.
double RoundHalfToEven(double value) {
  double whole = std::floor(value);
  const double rest = value - whole;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
  return whole;
}

// Rounds before the range check, so 254.5 fits an unsigned byte as 254 but 255.5 rounds to 256 and
// overflows.
template <class Integer>
Integer IntegerFromFloating(double value) {
  constexpr double limit = 18446744073709551616.0;  // 2^64: beyond every integer target
  const double rounded = RoundHalfToEven(value);
  // Casting a NaN, an infinity or a huge double to an integer is undefined, so they must be
  // stopped here. The negated form matters: each comparison with NaN is false.
  if (!(rounded > -limit && rounded < limit)) ThrowOverflow<Integer>();  // also NaN
  return InRange<Integer>(static_cast<Int128>(rounded));
}

template <class Integer>
Integer IntegerFromDecimal(const sys::Decimal& value) {
  const sys::Decimal rounded = value.Round(0, sys::MidpointRounding::ToEven);
  // This span covers all integer targets and keeps the 64-bit extractions below within range; the
  // target's own limits are checked last.
  if (rounded < sys::Decimal(std::numeric_limits<std::int64_t>::min()) ||
      rounded > sys::Decimal(std::numeric_limits<std::uint64_t>::max())) {
    ThrowOverflow<Integer>();
  }
  // The sign picks the extraction, since values above the signed maximum fit only the unsigned one
  // and negative values only the signed one.
  const Int128 whole =
      rounded.IsNegative() ? static_cast<Int128>(rounded.ToInt64()) : static_cast<Int128>(rounded.ToUInt64());
  return InRange<Integer>(whole);
}

// Integer sources span the 64-bit types only.
std::string IntegerText(Int128 value) {
  // Either cast keeps the value, as the sign decides which 64-bit type can hold it.
  return value < 0 ? sys::ToInvariantString(static_cast<std::int64_t>(value))
                   : sys::ToInvariantString(static_cast<std::uint64_t>(value));
}

// Beyond the single's range reads as an infinity, without the undefined narrowing.
template <class Float>
Float Narrowed(double value) {
  if constexpr (std::is_same_v<Float, float>) {
    // Only finite values are tested, so NaN and infinities reach the plain cast. For a single,
    // 1e40 becomes positive infinity.
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
      return value < 0 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    }
  }
  return static_cast<Float>(value);
}

// Encodes one UTF-16 unit as one to three UTF-8 bytes. For 0xE9 the two-byte form gives 0xC3 and
// 0xA9.
std::string CharacterText(char16_t unit) {
  // Half of a surrogate pair has no valid UTF-8 form, so the replacement character is written.
  const char32_t code = unit >= 0xD800 && unit <= 0xDFFF ? U'\uFFFD' : unit;  // a lone surrogate
  std::string text;
  if (code < 0x80) {
    text += static_cast<char>(code);
  } else if (code < 0x800) {
    text += static_cast<char>(0xC0 | (code >> 6));
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    text += static_cast<char>(0xE0 | (code >> 12));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  }
  return text;
}

// The reverse of CharacterText. The text must be valid UTF-8 because the masks below drop the
// marker bits without checking them. Empty text and characters beyond 0xFFFF, which take two
// UTF-16 units, give no value.
std::optional<char16_t> SingleUnit(std::string_view text) {
  if (sys::Utf16Length(text) != 1 || !sys::IsValidUtf8(text)) return std::nullopt;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  switch (text.size()) {
    case 1:
      return static_cast<char16_t>(byte(0));
    case 2:
      return static_cast<char16_t>(((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F));
    case 3:
      // The bytes E2 82 AC give 0x2000, 0x80 and 0x2C, which combine to 0x20AC.
      return static_cast<char16_t>(((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F));
    default:
      return std::nullopt;
  }
}

// The conversions of a number, boolean, character, decimal or date-time, by target kind.
template <class Held>
std::string TextFrom(const Held& held) {
  if constexpr (std::is_same_v<Held, bool> || std::is_floating_point_v<Held>) {
    return sys::ToInvariantString(held);
  } else if constexpr (std::is_same_v<Held, char16_t>) {
    return CharacterText(held);
  } else if constexpr (std::is_same_v<Held, Int128>) {
    return IntegerText(held);
  } else {
    return held.ToString();  // decimal, date-time
  }
}

template <class Target, class Held>
Target BooleanFrom(const Held& held, const sys::Object& value) {
  if constexpr (std::is_same_v<Held, sys::Decimal>) {
    return !held.IsZero();
  } else if constexpr (std::is_same_v<Held, char16_t>) {
    ThrowInvalidCast<Target>(value);
  } else {
    // NaN compares unequal to 0 and so gives true.
    return held != 0;
  }
}

// Only characters and integers convert; booleans, floating values and decimals are refused. An
// integer must fit 16 bits: 65 gives 'A' and 70000 overflows.
template <class Target, class Held>
Target CharacterFrom(const Held& held, const sys::Object& value) {
  if constexpr (std::is_same_v<Held, char16_t>) {
    return held;
  } else if constexpr (std::is_same_v<Held, Int128>) {
    return InRange<char16_t>(held);
  } else {
    ThrowInvalidCast<Target>(value);
  }
}

template <class Target, class Held>
Target IntegerFrom(const Held& held) {
  if constexpr (std::is_same_v<Held, sys::Decimal>) {
    return IntegerFromDecimal<Target>(held);
  } else if constexpr (std::is_floating_point_v<Held>) {
    return IntegerFromFloating<Target>(held);
  } else {
    // Characters arrive here too and give their code, so 'A' becomes 65.
    return InRange<Target>(static_cast<Int128>(held));  // booleans as 1 and 0
  }
}

template <class Held>
sys::Decimal DecimalFrom(const Held& held) {
  if constexpr (std::is_same_v<Held, sys::Decimal>) {
    return held;
  } else if constexpr (std::is_same_v<Held, float>) {
    return sys::Decimal::FromSingle(held);
  } else if constexpr (std::is_same_v<Held, double>) {
    return sys::Decimal::FromDouble(held);
  } else if constexpr (std::is_same_v<Held, bool>) {
    return sys::Decimal(held ? 1 : 0);
  } else {
    // Only integers reach this branch, as ConvertSource refuses characters for a decimal target.
    // The split by sign keeps unsigned values above the signed 64-bit maximum.
    return held < 0 ? sys::Decimal(static_cast<std::int64_t>(held)) : sys::Decimal(static_cast<std::uint64_t>(held));
  }
}

template <class Target, class Held>
Target FloatingFrom(const Held& held) {
  if constexpr (std::is_same_v<Held, sys::Decimal>) {
    if constexpr (std::is_same_v<Target, float>) {
      return held.ToSingle();
    } else {
      return held.ToDouble();
    }
  } else if constexpr (std::is_same_v<Held, double>) {
    // Only a double can exceed a single's range here; the remaining kinds, all handled below, take
    // a plain cast.
    return Narrowed<Target>(held);
  } else {
    return static_cast<Target>(held);
  }
}

// Each pair of source and target kinds is compiled, so the branches are chosen with if constexpr
// and their order counts. None, text and unconvertible values come first because the later helpers
// have no rule for them.
template <class Target>
Target ConvertSource(const Source& source, const sys::Object& value) {
  return std::visit(
      [&](const auto& held) -> Target {
        using Held = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<Held, std::monostate>) {
          return Target{};
        } else if constexpr (std::is_same_v<Held, std::string_view>) {
          return FromText<Target>(held);
        } else if constexpr (std::is_same_v<Held, Unconvertible>) {
          if constexpr (std::is_same_v<Target, std::string>) {
            // Text is the one target that accepts an unconvertible value, through the object's own
            // text.
            return value.ToString();
          } else {
            ThrowNotConvertible(value);
          }
        } else if constexpr (std::is_same_v<Target, std::string>) {
          // Placed before the date-time branch so that a date-time can still become text.
          return TextFrom(held);
        } else if constexpr (std::is_same_v<Held, sys::DateTime> || std::is_same_v<Target, sys::DateTime>) {
          if constexpr (std::is_same_v<Held, Target>) {
            return held;
          } else {
            ThrowInvalidCast<Target>(value);
          }
        } else if constexpr (std::is_same_v<Target, char16_t>) {
          // Characters and booleans count as integral types in C++, so both targets must be taken
          // before the integer branch below.
          return CharacterFrom<Target>(held, value);
        } else if constexpr (std::is_same_v<Target, bool>) {
          return BooleanFrom<Target>(held, value);
        } else if constexpr (std::is_same_v<Held, char16_t> && !std::is_integral_v<Target>) {
          ThrowInvalidCast<Target>(value);  // characters convert to integers only
        } else if constexpr (std::is_integral_v<Target>) {
          return IntegerFrom<Target>(held);
        } else if constexpr (std::is_same_v<Target, sys::Decimal>) {
          return DecimalFrom(held);
        } else {
          return FloatingFrom<Target>(held);
        }
      },
      source);
}

}  // namespace

// Building a view from a null pointer is undefined, so null becomes an absent text, which FromText
// keeps apart from an empty one.
std::optional<std::string_view> CStringText(const char* text) {
  if (text == nullptr) return std::nullopt;
  return std::string_view(text);
}

// Absent text gives the target's zero value, except for a character, where it raises. FromValue
// differs there: a none object gives the zero character.
template <class Target>
Target FromText(std::optional<std::string_view> text) {
  if constexpr (std::is_same_v<Target, char16_t>) {
    if (!text) throw sys::ArgumentNullException("Value cannot be null. (Parameter 'value')");
  } else {
    if (!text) return Target{};
  }
  if constexpr (std::is_same_v<Target, std::string>) {
    return std::string(*text);
  } else if constexpr (std::is_same_v<Target, bool>) {
    if (const auto value = sys::ParseBoolean(*text)) return *value;
    throw sys::FormatException("String '" + std::string(*text) + "' was not recognized as a valid Boolean.");
  } else if constexpr (std::is_same_v<Target, char16_t>) {
    if (const auto unit = SingleUnit(*text)) return *unit;
    throw sys::FormatException("String must be exactly one character long.");
  } else if constexpr (std::is_same_v<Target, sys::DateTime>) {
    if (const auto value = Util::detail::ParseInvariantDateTime(*text)) return *value;
    throw sys::FormatException("String '" + std::string(*text) + "' was not recognized as a valid DateTime.");
  } else {
    // The parsers return different result types, so the lambda picks one at compile time and the
    // status checks below are shared.
    const auto parsed = [&] {
      if constexpr (std::is_same_v<Target, sys::Decimal>) {
        return Util::detail::ParseDecimal(*text, NumberStyle);
      } else if constexpr (std::is_floating_point_v<Target>) {
        return Util::detail::ParseFloating<Target>(*text, FloatStyle | AllowThousands);
      } else {
        return Util::detail::ParseInteger<Target>(*text, IntegerStyle);
      }
    }();
    if (parsed.status == ParseStatus::Format) ThrowBadNumberText(*text);
    // Text that is well formed but out of range raises an overflow, not a format error.
    if (parsed.status == ParseStatus::Overflow) ThrowOverflow<Target>();
    return parsed.value;
  }
}

template <class Target>
Target FromValue(const sys::Object& value) {
  // The borrowed view stays valid because the source is used up before this call returns.
  return ConvertSource<Target>(Classify(value), value);
}

// The templates are defined in this source file, so other files can link only to the targets
// instantiated here. A new target needs its own line in the list.
#define QALVI_CONVERT_INVARIANT_TARGET(Target)                            \
  template Target FromText<Target>(std::optional<std::string_view> text); \
  template Target FromValue<Target>(const sys::Object& value);
QALVI_CONVERT_INVARIANT_TARGET(bool)
QALVI_CONVERT_INVARIANT_TARGET(std::uint8_t)
QALVI_CONVERT_INVARIANT_TARGET(std::int8_t)
QALVI_CONVERT_INVARIANT_TARGET(std::int16_t)
QALVI_CONVERT_INVARIANT_TARGET(std::uint16_t)
QALVI_CONVERT_INVARIANT_TARGET(std::int32_t)
QALVI_CONVERT_INVARIANT_TARGET(std::uint32_t)
QALVI_CONVERT_INVARIANT_TARGET(std::int64_t)
QALVI_CONVERT_INVARIANT_TARGET(std::uint64_t)
QALVI_CONVERT_INVARIANT_TARGET(float)
QALVI_CONVERT_INVARIANT_TARGET(double)
QALVI_CONVERT_INVARIANT_TARGET(sys::Decimal)
QALVI_CONVERT_INVARIANT_TARGET(char16_t)
QALVI_CONVERT_INVARIANT_TARGET(sys::DateTime)
QALVI_CONVERT_INVARIANT_TARGET(std::string)
#undef QALVI_CONVERT_INVARIANT_TARGET

}  // namespace Qalvi::Core::Util::ConvertInvariant::detail
