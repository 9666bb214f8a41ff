#pragma once
// IFileSystem over the device's files. Whole-file reads and writes are reported to the storage
// profiler: text as two bytes per character, bytes by their count. Errors reach the caller as
// IOException and its kin, UnauthorizedAccessException, or std::filesystem::filesystem_error.

#include "Sdk/Core/FileSystem/IFileSystem.h"

namespace Qalvi::Core::Util {

class FileSystem final : public IFileSystem {
 public:
  FileSystem();
  ~FileSystem() override;

  IFileSystemDirectory& Directory() override { return *directory_; }
  IFileSystemFile& File() override { return *file_; }
  std::unique_ptr<IFileStreamWrapper> FileStream(const std::string& path, FileMode mode) override;
  std::unique_ptr<IFileStreamWrapper> FileStream(const std::string& path, FileMode mode, FileAccess access,
                                                 FileShare share) override;

 private:
  std::unique_ptr<IFileSystemDirectory> directory_;
  std::unique_ptr<IFileSystemFile> file_;
};

}  // namespace Qalvi::Core::Util
