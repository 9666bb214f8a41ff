#pragma once
// The named character references that HTML decoding knows.

#include <optional>
#include <string_view>

namespace Qalvi::Core::Util::detail {

// The character of a reference name ("amp", "euro"; letter case counts); none for other names.
std::optional<char16_t> LookUpHtmlEntity(std::string_view name);

}  // namespace Qalvi::Core::Util::detail
