#pragma once
// The check a request's URL must pass before anything is sent: an absolute URI with a scheme, and
// for hierarchical schemes ("scheme://") a host.

#include <string>
#include <string_view>

#include "Base/Exception.h"

namespace Qalvi::Core::Net {

class UriFormatException : public sys::FormatException {
 public:
  using FormatException::FormatException;
  std::string TypeFullName() const override { return "System.UriFormatException"; }
};

// Whether ParseAbsoluteUri accepts the URL.
bool IsAbsoluteUri(std::string_view url);

// The URL itself; throws UriFormatException when it is not an absolute URI.
std::string ParseAbsoluteUri(std::string_view url);

}  // namespace Qalvi::Core::Net
