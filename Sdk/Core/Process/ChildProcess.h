#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Qalvi::Core::Util::detail {

struct ChildOutput {
  std::int32_t exitCode = 0;  // 128 + the signal for a process ended by one
  std::string stdOut;
  std::string stdErr;
};

// Starts `arguments[0]` (looked up on PATH unless it holds a "/") with its standard output and error
// captured, and waits for it. Both pipes are drained together, so a child that fills one while the
// other is read cannot block. Throws ProcessStartException when the program cannot be started.
ChildOutput RunChild(const std::vector<std::string>& arguments);

}  // namespace Qalvi::Core::Util::detail
