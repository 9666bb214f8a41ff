#include "Sdk/Core/FileSystem/FileStreamInSystem.h"

#include <fcntl.h>
#include <unistd.h>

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
  fileStream.open(file, OpenMode(mode, access));
  if (!fileStream) throw IOException("Could not open the file '" + path_ + "'.");
}

void FileStreamInSystem::Flush(bool toDisk) {
  fileStream.flush();
  if (!fileStream) throw IOException("Could not write the file '" + path_ + "'.");
  if (!toDisk) return;
  // fsync works on the file, whichever descriptor names it.
  const int descriptor = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) throw IOException("Could not flush the file '" + path_ + "' to the device.");
  const int synced = ::fsync(descriptor);
  ::close(descriptor);
  if (synced != 0) throw IOException("Could not flush the file '" + path_ + "' to the device.");
}

}  // namespace Qalvi::Core::Util
