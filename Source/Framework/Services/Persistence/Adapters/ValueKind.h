#pragma once
// The kinds a preferences key can be registered with; a long is kept as text and counts as String.

#include <string_view>

namespace TovelGames::Framework::Services::Persistence::Adapters {

enum class ValueKind { Int, Float, String, Bool };

// The kind's type name as the kind-clash message gives it ("Int32", "Single", "String", "Boolean").
constexpr std::string_view KindName(ValueKind kind) {
  switch (kind) {
    case ValueKind::Int:
      return "Int32";
    case ValueKind::Float:
      return "Single";
    case ValueKind::String:
      return "String";
    case ValueKind::Bool:
      return "Boolean";
  }
  return {};
}

}  // namespace TovelGames::Framework::Services::Persistence::Adapters
