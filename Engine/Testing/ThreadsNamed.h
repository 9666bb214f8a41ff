#pragma once
// The threads of this process that carry a given name, as the operating system lists them: a test
// asks for its own threads by name, so the sanitizers' and other libraries' threads do not count.

#include <cstddef>
#include <string_view>

namespace stavo::testing {

// `name` as the operating system keeps it: at most 15 bytes.
std::size_t ThreadsNamed(std::string_view name);

}  // namespace stavo::testing
