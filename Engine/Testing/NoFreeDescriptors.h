#pragma once
// While alive, this process can open no further file (every open, creat and mkstemp fails with EMFILE);
// descriptors already open keep working. The limit binds root as well, so a test of a file that cannot
// be opened runs under any user. Process-wide: hold it only around the single call that must fail.

#include <sys/resource.h>

namespace stavo::testing {

class NoFreeDescriptors {
 public:
  NoFreeDescriptors();
  NoFreeDescriptors(const NoFreeDescriptors&) = delete;
  NoFreeDescriptors& operator=(const NoFreeDescriptors&) = delete;
  ~NoFreeDescriptors();

 private:
  rlimit old_{};
};

}  // namespace stavo::testing
