/*
 * Turns the modification time reported by stat into a UTC date.
 */
#include "Source/Framework/Core/File/FileTimes.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

namespace TovelGames::Framework::Core::File {

sys::DateTime LastWriteTimeUtc(const std::string& path) {
  struct stat facts {};
  if (::stat(path.c_str(), &facts) != 0) {
    throw std::system_error(errno, std::system_category(), "cannot read the times of '" + path + "'");
  }
  // Ticks are 100 ns long, and a smaller remainder is dropped: 250 ns add 2 ticks. The seconds are
  // widened to 64 bits before they are multiplied.
  const std::int64_t ticks = sys::DateTime::UnixEpochTicks +
                             static_cast<std::int64_t>(facts.st_mtim.tv_sec) * sys::TimeSpan::TicksPerSecond +
                             facts.st_mtim.tv_nsec / 100;
  return sys::DateTime(ticks, sys::DateTimeKind::Utc);
}

}  // namespace TovelGames::Framework::Core::File
