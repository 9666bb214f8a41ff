#include "Sdk/Core/JsonUtil/JsonLookupTables.h"

#include <cmath>

#include "Base/Exception.h"

namespace Qalvi::Core::JsonUtil::JsonLookupTables {

void Tables::ThrowOutsideTable() { throw sys::IndexOutOfRangeException("Index was outside the bounds of the array."); }

double Exp10(std::int64_t exponent) {
  static const auto table = Tables::CreateLookupTable<double>(
      [](std::size_t entry) { return std::pow(10.0, static_cast<double>(static_cast<int>(entry) - 128)); });
  if (exponent == 0) return 1.0;
  if (exponent >= -128 && exponent <= 127) return table[static_cast<std::size_t>(exponent + 128)];
  return std::pow(10.0, static_cast<double>(exponent));
}

}  // namespace Qalvi::Core::JsonUtil::JsonLookupTables
