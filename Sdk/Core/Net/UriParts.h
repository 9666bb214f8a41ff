#pragma once
// An absolute URI taken apart: what a link's handler compares (scheme and host) and reads (port, path,
// query). A text that fails the check of AbsoluteUri.h, or whose port is not a number from 0 to 65535,
// has no parts: parsing never throws.

#include <optional>
#include <string>
#include <string_view>

namespace Qalvi::Core::Net {

struct UriParts {
  // In lower case.
  std::string scheme;
  // In lower case, without user information; an IPv6 address keeps its brackets. Empty for a URI without
  // an authority ("mailto:").
  std::string host;
  // As written; none when the URI names none.
  std::optional<int> port;
  // Without query and fragment; "/" for an authority with no path.
  std::string path;
  // With its leading "?"; empty when there is none.
  std::string query;
};

std::optional<UriParts> TryParseUri(std::string_view text);

}  // namespace Qalvi::Core::Net
