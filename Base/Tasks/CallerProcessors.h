#pragma once
// The processors a thread about to start another may hand it so that the new one runs beside it rather
// than on its processor: the caller's set, and the same less the processor the caller runs on now.

#include <sched.h>

#include <optional>

namespace sys {

struct CallerProcessors {
  cpu_set_t allowed{};
  // None when the caller's processor is the only one of its set, or is not known.
  std::optional<cpu_set_t> beside;
};

// None when the caller's set cannot be read.
std::optional<CallerProcessors> ProcessorsOfCaller();

}  // namespace sys
