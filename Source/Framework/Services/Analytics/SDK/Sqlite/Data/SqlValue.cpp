/*
 * Turns a bound parameter or column value into log text, with the form picked at compile time for
 * each alternative of the variant.
 */
#include "Source/Framework/Services/Analytics/SDK/Sqlite/Data/SqlValue.h"

#include "Base/Invariant.h"

namespace TovelGames::Framework::Services::Analytics::SDK::Data {

std::string ToText(const SqlValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          return "NULL";
        } else if constexpr (std::is_same_v<V, std::int64_t> || std::is_same_v<V, double>) {
          return sys::ToInvariantString(v);
        } else if constexpr (std::is_same_v<V, std::string>) {
          return v;
        } else {
          // The size goes through the same integer formatting as numbers: a three-byte blob gives
          // "<3 bytes>", an empty one "<0 bytes>".
          return "<" + sys::ToInvariantString(static_cast<std::int64_t>(v.size())) + " bytes>";
        }
      },
      value);
}

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Data
