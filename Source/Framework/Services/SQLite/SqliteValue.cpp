/*
 * Picks the text form by the kind the variant holds, decided at compile time, so a kind added
 * later lands in the final branch unless it gets its own.
 */
#include "Source/Framework/Services/SQLite/SqliteValue.h"

#include "Base/Invariant.h"
#include "Base/TypeName.h"

namespace TovelGames::Framework::Services::SQLite {

std::string ToText(const SqliteValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          return {};
        } else if constexpr (std::is_same_v<V, std::string>) {
          return v;
        } else if constexpr (std::is_same_v<V, SqliteBlob>) {
          // A blob gives its type name; its bytes are not shown.
          return sys::TypeName<SqliteBlob>();
        } else {
          return sys::ToInvariantString(v);
        }
      },
      value);
}

}  // namespace TovelGames::Framework::Services::SQLite
