#pragma once
// IFileSystem over an in-memory tree, for tests of code that stores files. Several file systems may
// share one tree. StorageIsFull simulates a full disk: non-empty writes and stream flushes then raise
// ExternalException "Disk Full" (code 39); empty writes still succeed.
//
// Paths starting with Separator are absolute, others are joined to the working directory; both "/" and
// "\" separate pieces and empty pieces are dropped. Only Open, Create and CreateNew streams exist; a
// created stream writes its content to the file when it is disposed.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Base/OrderedMap.h"
#include "Sdk/Core/FileSystem/IFileSystem.h"

namespace Qalvi::Core::Util {

struct MemoryEntry;
// Entries by name, in the order they were made.
using MemoryDirectory = sys::OrderedMap<std::string, MemoryEntry>;

// A directory or a file.
struct MemoryEntry {
  std::shared_ptr<MemoryDirectory> directory;
  std::shared_ptr<std::vector<std::uint8_t>> file;
};

class FileSystemInMemory final : public IFileSystem {
 public:
  static constexpr std::string_view Separator = "/";

  struct State {
    std::shared_ptr<MemoryDirectory> root;
    std::string cwd;
    bool StorageIsFull = false;
  };

  // A new empty tree when `root` is none; the working directory is Separator when none is given.
  explicit FileSystemInMemory(std::shared_ptr<MemoryDirectory> root = nullptr, std::string cwd = std::string(Separator));
  ~FileSystemInMemory() override;

  IFileSystemDirectory& Directory() override { return *directory_; }
  IFileSystemFile& File() override { return *file_; }
  std::unique_ptr<IFileStreamWrapper> FileStream(const std::string& path, FileMode mode) override;
  // Access and sharing play no part in memory.
  std::unique_ptr<IFileStreamWrapper> FileStream(const std::string& path, FileMode mode, FileAccess access,
                                                 FileShare share) override;

  bool StorageIsFull() const { return state_->StorageIsFull; }
  void StorageIsFull(bool full) { state_->StorageIsFull = full; }
  const std::shared_ptr<MemoryDirectory>& Root() const { return state_->root; }

 private:
  std::shared_ptr<State> state_;
  std::unique_ptr<IFileSystemDirectory> directory_;
  std::unique_ptr<IFileSystemFile> file_;
};

}  // namespace Qalvi::Core::Util
