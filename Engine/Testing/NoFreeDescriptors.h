#pragma once
// While alive, this process can open no further file (every open, creat and mkstemp fails with EMFILE);
// descriptors already open keep working. The limit binds root as well, so a test of a file that cannot
// be opened runs under any user. Process-wide: hold it only around the single call that must fail.

#include <sys/resource.h>

#include "Base/Sanitizers.h"

namespace stavo::testing {

class NoFreeDescriptors {
 public:
  // False in the sanitizer build (address and undefined behaviour together): the undefined-behaviour
  // checks of dynamic types open files of their own, fail with every descriptor taken, and report
  // sound objects as foreign ones.
  static constexpr bool Usable() { return !sys::kAddressSanitizer; }

  NoFreeDescriptors();
  NoFreeDescriptors(const NoFreeDescriptors&) = delete;
  NoFreeDescriptors& operator=(const NoFreeDescriptors&) = delete;
  ~NoFreeDescriptors();

 private:
  rlimit old_{};
};

}  // namespace stavo::testing
