#include "Sdk/Core/FileSystem/FileStreamInSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>

#include "Sdk/Core/FileSystem/IOExceptions.h"

namespace Qalvi::Core::Util {

namespace {

namespace fs = std::filesystem;

std::ios::openmode OpenMode(FileMode mode, FileAccess access) {
  std::ios::openmode openMode = std::ios::binary;
  if (access != FileAccess::Write) openMode |= std::ios::in;
  if (access != FileAccess::Read) openMode |= std::ios::out;
  if (mode == FileMode::Create || mode == FileMode::CreateNew || mode == FileMode::Truncate) openMode |= std::ios::trunc;
  if (mode == FileMode::Append) openMode |= std::ios::app;
  return openMode;
}

// The platform's codes for a full disk and an exhausted quota, in the low 16 bits as callers test them.
constexpr std::int32_t kDiskFullCode = static_cast<std::int32_t>(0x80070027u);
constexpr std::int32_t kQuotaExceededCode = static_cast<std::int32_t>(0x80070070u);

// `error` is the errno of the failed call; a full disk stays apart from other failures.
[[noreturn]] void ThrowWriteFailure(const std::string& message, int error) {
  if (error == ENOSPC) throw ExternalException(message + " There is not enough space on the disk.", kDiskFullCode);
  if (error == EDQUOT) throw ExternalException(message + " The disk quota is exceeded.", kQuotaExceededCode);
  throw IOException(message);
}

}  // namespace

FileStreamInSystem::FileStreamInSystem(std::string path, FileMode mode, FileAccess access) : path_(std::move(path)) {
  const fs::path file(path_);
  if (!fs::is_directory(fs::absolute(file).parent_path())) {
    throw DirectoryNotFoundException("Could not find a part of the path '" + path_ + "'.");
  }
  const bool exists = fs::exists(file);
  if (mode == FileMode::CreateNew && exists) throw IOException("The file '" + path_ + "' already exists.");
  if ((mode == FileMode::Open || mode == FileMode::Truncate) && !exists) {
    throw FileNotFoundException("Could not find file '" + path_ + "'.");
  }
  // A stream that reads and writes opens only an existing file.
  if (!exists && access == FileAccess::ReadWrite) std::ofstream(file, std::ios::binary);
  errno = 0;
  fileStream.open(file, OpenMode(mode, access));
  if (fileStream) return;
  if (errno == EACCES || errno == EPERM) throw UnauthorizedAccessException("Access to the path '" + path_ + "' is denied.");
  ThrowWriteFailure("Could not open the file '" + path_ + "'.", errno);
}

void FileStreamInSystem::Flush(bool toDisk) {
  // A failed write leaves its errno, and nothing runs in between to overwrite it: this flush's write,
  // or one longer than the stream's buffer, which went to the file at once and so failed before this
  // call (unless a flush reported that already).
  int writeError = failureReported_ ? 0 : errno;
  if (fileStream) {
    errno = 0;
    fileStream.flush();
    writeError = errno;
  }
  if (!fileStream) {
    failureReported_ = true;
    ThrowWriteFailure("Could not write the file '" + path_ + "'.", writeError);
  }
  if (!toDisk) return;
  // fsync works on the file, whichever descriptor names it.
  const int descriptor = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) throw IOException("Could not flush the file '" + path_ + "' to the device.");
  const int synced = ::fsync(descriptor);
  const int error = errno;
  ::close(descriptor);
  if (synced != 0) ThrowWriteFailure("Could not flush the file '" + path_ + "' to the device.", error);
}

}  // namespace Qalvi::Core::Util
