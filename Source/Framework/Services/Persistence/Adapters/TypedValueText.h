#pragma once
// The text a long is kept as in the preferences store: its decimal value, then its type's full name
// and the library that defines it, each behind "#T#":
//   42#T#System.Int64#T#mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089

#include <cstdint>
#include <string>
#include <string_view>

namespace TovelGames::Framework::Services::Persistence::Adapters {

struct TypedValueText {
  static constexpr std::string_view TypeDelimeter = "#T#";
  // The library other stores of these texts name as the one defining System.Int64.
  static constexpr std::string_view Int64LibraryName =
      "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

  static std::string SerializeObject(std::int64_t value);
  // Throws sys::FormatException when the text is not a long in that form.
  static std::int64_t DeserializeLong(std::string_view text);
};

}  // namespace TovelGames::Framework::Services::Persistence::Adapters
