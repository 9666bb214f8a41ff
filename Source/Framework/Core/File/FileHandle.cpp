/*
 * Owns one POSIX descriptor and turns errors from its explicit operations into exceptions that
 * carry errno and the path. A value of -1 in fd_ means that nothing is owned; moving and closing
 * set it and the destructor tests it, so ownership ends exactly once. Opens, reads and writes
 * interrupted by a signal are repeated.
 */
#include "Source/Framework/Core/File/FileHandle.h"

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

namespace TovelGames::Framework::Core::File {

FileHandle::FileHandle(std::string path, int flags, unsigned mode) : path_(std::move(path)) {
  do {
    fd_ = ::open(path_.c_str(), flags | O_CLOEXEC, mode);
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) Fail(errno, "open");
}

FileHandle::FileHandle(FileHandle&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

FileHandle::~FileHandle() {
  if (fd_ >= 0) ::close(fd_);
}

FileHandle FileHandle::Adopt(int fd, std::string path) { return FileHandle(fd, std::move(path)); }

std::size_t FileHandle::Read(char* into, std::size_t size) {
  for (;;) {
    const ssize_t count = ::read(fd_, into, size);
    if (count >= 0) return static_cast<std::size_t>(count);
    if (errno != EINTR) Fail(errno, "read");
  }
}

void FileHandle::Write(std::string_view bytes, std::string_view more) {
  while (!bytes.empty() || !more.empty()) {
    iovec parts[2] = {{const_cast<char*>(bytes.data()), bytes.size()}, {const_cast<char*>(more.data()), more.size()}};
    const ssize_t written = ::writev(fd_, parts, 2);
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail(errno, "write");
    }
    // writev may take fewer bytes than offered, so the count is charged to `bytes` first and the
    // rest to `more`. With 10 and 5 bytes and 12 written, `bytes` becomes empty and 3 bytes of
    // `more` are left for the next round.
    auto count = static_cast<std::size_t>(written);
    const std::size_t fromFirst = std::min(count, bytes.size());
    bytes.remove_prefix(fromFirst);
    more.remove_prefix(count - fromFirst);
  }
}

void FileHandle::Sync() {
  if (::fsync(fd_) != 0) Fail(errno, "flush");
}

void FileHandle::Close() {
  // Cleared before the call, so that the destructor does not close the same number again when Fail
  // throws.
  const int fd = std::exchange(fd_, -1);
  // After EINTR the descriptor is gone on Linux; retrying could close another file's.
  if (::close(fd) != 0 && errno != EINTR) Fail(errno, "close");
}

void FileHandle::Fail(int error, std::string_view action) const {
  throw std::system_error(error, std::system_category(), "cannot " + std::string(action) + " '" + path_ + "'");
}

}  // namespace TovelGames::Framework::Core::File
