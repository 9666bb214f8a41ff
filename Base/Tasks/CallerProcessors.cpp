/*
 * Reads the calling thread's affinity set and, where possible, derives a second set without the
 * processor it is running on.
 */
#include "Base/Tasks/CallerProcessors.h"

namespace sys {

std::optional<CallerProcessors> ProcessorsOfCaller() {
  CallerProcessors processors;
  if (sched_getaffinity(0, sizeof processors.allowed, &processors.allowed) != 0) return std::nullopt;
  const int here = sched_getcpu();
  // The count check keeps beside from becoming an empty set, on which no thread could run.
  if (here >= 0 && here < CPU_SETSIZE && CPU_ISSET(here, &processors.allowed) && CPU_COUNT(&processors.allowed) > 1) {
    cpu_set_t beside = processors.allowed;
    CPU_CLR(here, &beside);
    processors.beside = beside;
  }
  return processors;
}

}  // namespace sys
