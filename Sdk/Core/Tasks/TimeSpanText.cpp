#include "Sdk/Core/Tasks/TimeSpanText.h"

#include <cstdint>
#include <cstdio>

namespace Qalvi::Core::Tasks {

std::string TimeSpanText(sys::TimeSpan span) {
  const std::int64_t ticks = span.Ticks();
  // Unsigned, so that the most negative span has a magnitude too.
  const std::uint64_t magnitude = ticks < 0 ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
  const auto perSecond = static_cast<std::uint64_t>(sys::TimeSpan::TicksPerSecond);
  const std::uint64_t fraction = magnitude % perSecond;
  const std::uint64_t seconds = magnitude / perSecond;
  const std::uint64_t days = seconds / 86400;
  char text[64];
  int length = std::snprintf(text, sizeof text, "%s", ticks < 0 ? "-" : "");
  if (days > 0) length += std::snprintf(text + length, sizeof text - length, "%llu.", static_cast<unsigned long long>(days));
  length += std::snprintf(text + length, sizeof text - length, "%02llu:%02llu:%02llu",
                          static_cast<unsigned long long>(seconds / 3600 % 24),
                          static_cast<unsigned long long>(seconds / 60 % 60), static_cast<unsigned long long>(seconds % 60));
  if (fraction > 0) std::snprintf(text + length, sizeof text - length, ".%07llu", static_cast<unsigned long long>(fraction));
  return text;
}

}  // namespace Qalvi::Core::Tasks
