#include "Engine/Testing/NoFreeDescriptors.h"

#include <cerrno>
#include <system_error>

namespace stavo::testing {

NoFreeDescriptors::NoFreeDescriptors() {
  if (::getrlimit(RLIMIT_NOFILE, &old_) != 0) throw std::system_error(errno, std::generic_category(), "getrlimit");
  // A soft limit of 0 leaves no descriptor number a new file could take; the hard limit stays, so the
  // old soft limit can be restored without privileges.
  const rlimit none{0, old_.rlim_max};
  if (::setrlimit(RLIMIT_NOFILE, &none) != 0) throw std::system_error(errno, std::generic_category(), "setrlimit");
}

NoFreeDescriptors::~NoFreeDescriptors() { ::setrlimit(RLIMIT_NOFILE, &old_); }

}  // namespace stavo::testing
