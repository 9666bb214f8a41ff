/*
 * Serves file and directory requests from the device through std::filesystem. FileSystem holds two
 * stateless facades, one for directories and one for files, and builds a new stream for each
 * FileStream call. Whole-file reads and writes go through SystemFiles and then report their size
 * to StorageProfiler; streams, moves and deletes report nothing here. Checks made ahead of a
 * library call turn some cases into the IOException family, and the rest surface as
 * filesystem_error.
 */
#include "Sdk/Core/FileSystem/FileSystem.h"

#include <filesystem>
#include <numeric>
#include <system_error>

#include "Base/TextLines.h"
#include "Sdk/Core/FileSystem/FileStreamInSystem.h"
#include "Sdk/Core/FileSystem/IOExceptions.h"
#include "Sdk/Core/FileSystem/SystemFiles.h"
#include "Sdk/Core/Storage/Profiling/StorageProfiler.h"

namespace Qalvi::Core::Util {

namespace {

namespace fs = std::filesystem;
using Storage::Profiling::StorageProfiler;

// The top-level entries of a folder that `keep` accepts, as the folder's path joined with their names.
template <class Keep>
std::vector<std::string> Entries(const std::string& path, Keep keep) {
  // The order is whatever the directory iterator gives, so a caller that needs a sorted list must
  // sort it. A missing folder makes the iterator throw filesystem_error.
  std::vector<std::string> entries;
  for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
    if (keep(entry)) entries.push_back((fs::path(path) / entry.path().filename()).string());
  }
  return entries;
}

class SystemDirectory final : public IFileSystemDirectory {
 public:
  std::vector<std::string> GetDirectories(const std::string& path) override {
    return Entries(path, [](const fs::directory_entry& entry) { return entry.is_directory(); });
  }
  std::vector<std::string> GetFiles(const std::string& path) override {
    return Entries(path, [](const fs::directory_entry& entry) { return !entry.is_directory(); });
  }
  void CreateDirectory(const std::string& path) override { fs::create_directories(path); }
  bool Exists(const std::string& path) override {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
  }
  void Delete(const std::string& path) override { Delete(path, false); }
  void Delete(const std::string& path, bool recursive) override {
    // Needed before either branch: remove would also delete a plain file, and both calls pass
    // silently over a missing path.
    if (!fs::is_directory(path)) throw DirectoryNotFoundException("Could not find a part of the path '" + path + "'.");
    if (recursive) {
      fs::remove_all(path);
    } else {
      // Raises filesystem_error when the directory still has entries.
      fs::remove(path);
    }
  }
  void Move(const std::string& sourceDirName, const std::string& destDirName) override {
    // rename can replace an existing target, such as an empty directory, so this check must come
    // first.
    if (fs::exists(destDirName)) throw IOException("Cannot create '" + destDirName + "' because it already exists.");
    fs::rename(sourceDirName, destDirName);
  }
};

class SystemFile final : public IFileSystemFile {
 public:
  void WriteAllText(const std::string& path, const std::string& contents) override {
    SystemFiles::WriteAll(path, contents.data(), contents.size());
    // Reached only when the write has returned, so a write that throws is not counted.
    StorageProfiler::RegisterStorageOutputTransfer(path, SystemFiles::TextTransferSize(contents));
  }
  void WriteAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) override {
    SystemFiles::WriteAll(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
    StorageProfiler::RegisterStorageOutputTransfer(path, bytes.size());
  }
  std::string ReadAllText(const std::string& path) override {
    std::string text = SystemFiles::ReadAll(path);
    StorageProfiler::RegisterStorageInputTransfer(path, SystemFiles::TextTransferSize(text));
    return text;
  }
  std::vector<std::string> ReadAllLines(const std::string& path) override {
    std::vector<std::string> lines = sys::SplitLines(SystemFiles::ReadAll(path));
    // Sums the lines after splitting, so whatever SplitLines leaves out of them is not in the
    // reported size. The 64-bit start value keeps the whole sum in 64 bits.
    const std::uint64_t size = std::accumulate(lines.begin(), lines.end(), std::uint64_t{0},
                                               [](std::uint64_t sum, const std::string& line) {
                                                 return sum + SystemFiles::TextTransferSize(line);
                                               });
    StorageProfiler::RegisterStorageInputTransfer(path, size);
    return lines;
  }
  std::vector<std::uint8_t> ReadAllBytes(const std::string& path) override {
    const std::string contents = SystemFiles::ReadAll(path);
    StorageProfiler::RegisterStorageInputTransfer(path, contents.size());
    return {contents.begin(), contents.end()};
  }
  bool Exists(const std::string& path) override {
    std::error_code ignored;
    // False for a directory, and also for a path that cannot be examined.
    return fs::is_regular_file(path, ignored);
  }
  // Never over an existing file.
  void Move(const std::string& sourceFileName, const std::string& destFileName) override {
    if (!Exists(sourceFileName)) throw FileNotFoundException("Could not find file '" + sourceFileName + "'.");
    // fs::exists also finds a directory, which this class's own Exists would miss.
    if (fs::exists(destFileName)) throw IOException("The file '" + destFileName + "' already exists.");
    fs::rename(sourceFileName, destFileName);
  }
  void Delete(const std::string& path) override {
    // fs::remove would take an empty directory too, so directories are refused first. A missing
    // file is no error.
    if (fs::is_directory(path)) throw UnauthorizedAccessException("Access to the path '" + path + "' is denied.");
    fs::remove(path);
  }
  // Read-only is the one attribute the device's files keep; the others change nothing.
  void SetAttributes(const std::string& path, FileAttributes fileAttributes) override {
    // Tests a single bit: ReadOnly with Hidden is 3, and 3 & 1 is 1, so write permission is
    // removed; Hidden alone is 2, which gives 0, so it is added.
    const bool readOnly = (static_cast<std::int32_t>(fileAttributes) & static_cast<std::int32_t>(FileAttributes::ReadOnly)) != 0;
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    readOnly ? fs::perm_options::remove : fs::perm_options::add);
  }
  std::int64_t Size(const std::string& path) override {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    // On failure file_size returns the largest uintmax_t, so the error decides. A missing file and
    // an empty one both give 0.
    return error ? 0 : static_cast<std::int64_t>(size);
  }
};

}  // namespace

FileSystem::FileSystem() : directory_(std::make_unique<SystemDirectory>()), file_(std::make_unique<SystemFile>()) {}
FileSystem::~FileSystem() = default;

std::unique_ptr<IFileStreamWrapper> FileSystem::FileStream(const std::string& path, FileMode mode) {
  // Append streams are write-only; every other mode gets both directions.
  return FileStream(path, mode, mode == FileMode::Append ? FileAccess::Write : FileAccess::ReadWrite, FileShare::Read);
}

std::unique_ptr<IFileStreamWrapper> FileSystem::FileStream(const std::string& path, FileMode mode, FileAccess access,
                                                           FileShare /*share: the device's files have no sharing locks*/) {
  return std::make_unique<FileStreamInSystem>(path, mode, access);
}

}  // namespace Qalvi::Core::Util
