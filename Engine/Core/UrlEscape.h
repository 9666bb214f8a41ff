#pragma once
// The platform's escape for a value placed in a URL's query: every byte of the UTF-8 text except the
// unreserved characters of RFC 3986 (letters, digits, "-", ".", "_", "~") becomes "%" and two upper-case
// hexadecimal digits, so any decoder of query values ("+" as a blank included) reads the value back
// unchanged. Any thread.

#include <string>
#include <string_view>

namespace stavo {

std::string EscapeUrlValue(std::string_view value);

}  // namespace stavo
