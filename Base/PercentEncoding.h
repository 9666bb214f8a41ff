#pragma once
// Percent-encoding (RFC 3986) of one value pasted into a request URL, so that a value cannot end its
// path segment or query value early, nor add segments, parameters or a fragment. What a segment or a
// query value may hold as it is stays unchanged: an id, a key or a version made of letters, digits
// and the usual punctuation is sent as before. Every other byte (UTF-8 ones too) becomes "%" and two
// upper-case hexadecimal digits. Pure functions, any thread.

#include <string>
#include <string_view>

namespace sys {

// Letters, digits, "-._~", "!$&'()*+,;=", ":" and "@" stay; "/", "?", "#", "%", space and the rest are
// encoded.
std::string PercentEncodePathSegment(std::string_view segment);

// Whether the segment is "", "." or "..": these pass encoding unchanged, and a URL parser then resolves
// them (drops the segment, or the one before it), so the request would reach another path. A value
// taken from an answer must be refused before it is pasted as a segment.
bool IsDotOrEmptySegment(std::string_view segment);

// As a path segment, except that "/" and "?" stay and "&", "=", "+" (read as a space by many servers)
// are encoded.
std::string PercentEncodeQueryValue(std::string_view value);

// Only the unreserved characters (letters, digits, "-._~") stay, so any decoder of query values ("+"
// read as a blank included) reads the value back unchanged.
std::string PercentEncodeUnreserved(std::string_view value);

}  // namespace sys
