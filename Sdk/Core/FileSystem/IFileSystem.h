#pragma once
// The parent company's way to files: a directory facade, a file facade and file streams, over the
// device's files (FileSystem) or an in-memory tree for tests (FileSystemInMemory). Writes are plain
// whole-file writes.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "Sdk/Core/Util/IDisposable.h"

namespace Qalvi::Core::Util {

enum class FileMode : std::int32_t { CreateNew = 1, Create = 2, Open = 3, OpenOrCreate = 4, Truncate = 5, Append = 6 };
enum class FileAccess : std::int32_t { Read = 1, Write = 2, ReadWrite = 3 };
enum class FileShare : std::int32_t { None = 0, Read = 1, Write = 2, ReadWrite = 3, Delete = 4 };
enum class FileAttributes : std::int32_t { ReadOnly = 1, Hidden = 2, System = 4, Directory = 16, Archive = 32, Normal = 128 };

class IFileSystemDirectory {
 public:
  virtual ~IFileSystemDirectory() = default;
  virtual std::vector<std::string> GetDirectories(const std::string& path) = 0;
  virtual std::vector<std::string> GetFiles(const std::string& path) = 0;
  virtual void CreateDirectory(const std::string& path) = 0;
  virtual bool Exists(const std::string& path) = 0;
  virtual void Delete(const std::string& path) = 0;
  virtual void Delete(const std::string& path, bool recursive) = 0;
  virtual void Move(const std::string& sourceDirName, const std::string& destDirName) = 0;
};

class IFileSystemFile {
 public:
  virtual ~IFileSystemFile() = default;
  // UTF-8 without byte-order mark.
  virtual void WriteAllText(const std::string& path, const std::string& contents) = 0;
  virtual void WriteAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) = 0;
  virtual std::string ReadAllText(const std::string& path) = 0;
  virtual std::vector<std::string> ReadAllLines(const std::string& path) = 0;
  virtual std::vector<std::uint8_t> ReadAllBytes(const std::string& path) = 0;
  virtual bool Exists(const std::string& path) = 0;
  virtual void Move(const std::string& sourceFileName, const std::string& destFileName) = 0;
  virtual void Delete(const std::string& path) = 0;
  virtual void SetAttributes(const std::string& path, FileAttributes fileAttributes) = 0;
  virtual std::int64_t Size(const std::string& path) = 0;
};

// A file stream; Dispose closes it (and an in-memory one writes its content back then).
class IFileStreamWrapper : public IDisposable {
 public:
  virtual std::iostream& Stream() = 0;
  virtual void Flush(bool toDisk) = 0;
};

class IFileSystem {
 public:
  virtual ~IFileSystem() = default;
  virtual IFileSystemDirectory& Directory() = 0;
  virtual IFileSystemFile& File() = 0;
  virtual std::unique_ptr<IFileStreamWrapper> FileStream(const std::string& path, FileMode mode) = 0;
  virtual std::unique_ptr<IFileStreamWrapper> FileStream(const std::string& path, FileMode mode, FileAccess access,
                                                         FileShare share) = 0;
};

}  // namespace Qalvi::Core::Util
