#pragma once
// The classic web utility set: form-style URL encoding and decoding, URL path encoding, HTML and
// HTML-attribute encoding, HTML decoding, JavaScript string escaping and query-string parsing. Text
// is UTF-8 throughout (encode any other value through its text form); hexadecimal digits are written
// in lower case. Where characters are decoded, invalid UTF-8 reads as U+FFFD.

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Sdk/Core/Web/QueryStringCollection.h"

namespace Qalvi::Core::Util::HttpUtility {

using Bytes = std::vector<std::uint8_t>;

// application/x-www-form-urlencoded: letters, digits and ! ( ) * - . _ stay, a space becomes "+",
// every other byte "%" and two hexadecimal digits.
std::string UrlEncode(std::string_view text);
std::string UrlEncode(std::span<const std::uint8_t> bytes);
// The bytes [offset, offset + count); throws sys::ArgumentOutOfRangeException outside the bytes.
std::string UrlEncode(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t count);
Bytes UrlEncodeToBytes(std::string_view text);
Bytes UrlEncodeToBytes(std::span<const std::uint8_t> bytes);
Bytes UrlEncodeToBytes(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t count);

// The same rule on UTF-16 characters instead of bytes: a character above 127 becomes "%u" and four
// hexadecimal digits.
std::string UrlEncodeUnicode(std::string_view text);
Bytes UrlEncodeUnicodeToBytes(std::string_view text);

// "+" becomes a space, "%" and two hexadecimal digits that byte, "%u" and four hexadecimal digits that
// UTF-16 character; a "%" that starts no valid sequence stays. The bytes are read as UTF-8.
std::string UrlDecode(std::string_view text);
std::string UrlDecode(std::span<const std::uint8_t> bytes);
std::string UrlDecode(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t count);
// As UrlDecode, keeping the decoded bytes as they are; a "%u" character is written in UTF-8.
Bytes UrlDecodeToBytes(std::string_view text);
Bytes UrlDecodeToBytes(std::span<const std::uint8_t> bytes);
Bytes UrlDecodeToBytes(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t count);

// Every character below 33 or above 126 becomes "%" and the hexadecimal form of each of its UTF-8 bytes.
std::string UrlPathEncode(std::string_view text);

// & < > " ' and the full-width < > as references; characters 160 to 255 as "&#" decimal ";".
std::string HtmlEncode(std::string_view text);
void HtmlEncode(std::string_view text, std::ostream& output);
// & " < ' only.
std::string HtmlAttributeEncode(std::string_view text);
// Named references of HTML 4.01, "&#" decimal ";" and "&#x" hexadecimal ";"; an incomplete or unknown
// reference stays as written.
std::string HtmlDecode(std::string_view text);
void HtmlDecode(std::string_view text, std::ostream& output);

// Backslash escapes for \b \t \n \f \r " and \; "\u" and four hexadecimal digits for the other control
// characters, ' < and >. With `addDoubleQuotes` the result is quoted.
std::string JavaScriptStringEncode(std::string_view value, bool addDoubleQuotes = false);

// The query's name-value pairs: HTML-decoded first, a leading "?" skipped, split at "&", each piece's
// first "=" separating the URL-decoded name from the URL-decoded value (none: a value without name).
QueryStringCollection ParseQueryString(std::string_view query);

}  // namespace Qalvi::Core::Util::HttpUtility

namespace Qalvi::Core::Util::HttpEncoder {

// Characters below 32 other than tab, and 127, become "%" and two hexadecimal digits.
std::string EncodeHeaderString(std::string_view input);

}  // namespace Qalvi::Core::Util::HttpEncoder
