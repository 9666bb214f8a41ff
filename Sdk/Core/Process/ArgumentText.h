#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Qalvi::Core::Util::detail {

// The arguments of an argument text: blanks and tabs separate them outside double quotes; quotes group
// and are dropped ("" inside quotes is a literal quote); 2n backslashes before a quote give n
// backslashes, 2n+1 give n and a literal quote; other backslashes are literal.
std::vector<std::string> SplitArguments(std::string_view text);

}  // namespace Qalvi::Core::Util::detail
