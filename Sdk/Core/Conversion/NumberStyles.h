#pragma once
// Which parts invariant number text may have, as the class library's number styles name them.

namespace Qalvi::Core::Util {

enum NumberStyles : unsigned {
  AllowLeadingWhite = 1u << 0,
  AllowTrailingWhite = 1u << 1,
  AllowLeadingSign = 1u << 2,
  AllowTrailingSign = 1u << 3,
  AllowParentheses = 1u << 4,
  AllowDecimalPoint = 1u << 5,
  AllowThousands = 1u << 6,
  AllowExponent = 1u << 7,
  AllowCurrencySymbol = 1u << 8,

  // Blanks around, a leading sign, digits.
  IntegerStyle = AllowLeadingWhite | AllowTrailingWhite | AllowLeadingSign,
  // Also a decimal point and an exponent.
  FloatStyle = IntegerStyle | AllowDecimalPoint | AllowExponent,
  // Blanks, a leading or trailing sign, a decimal point and group separators.
  NumberStyle = IntegerStyle | AllowTrailingSign | AllowDecimalPoint | AllowThousands,
  AnyStyle = NumberStyle | AllowParentheses | AllowExponent | AllowCurrencySymbol,
};

}  // namespace Qalvi::Core::Util
