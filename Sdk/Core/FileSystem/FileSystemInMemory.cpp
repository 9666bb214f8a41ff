/*
 * Keeps directories and files as a tree of shared pointers and offers it through the same
 * interfaces as the device's files. The two facades and the streams hold the same State, so a
 * change to the tree or to StorageIsFull is seen by all of them at once, and a stream can still
 * write back after its file system is gone. Most calls split the path into pieces, walk to a
 * directory and then look up or change one entry there. A created stream gathers its content
 * separately and stores it through a file facade on Dispose.
 */
#include "Sdk/Core/FileSystem/FileSystemInMemory.h"

#include <algorithm>
#include <sstream>

#include "Sdk/Core/FileSystem/IOExceptions.h"
#include "Sdk/Core/FileSystem/MemoryTree.h"

namespace Qalvi::Core::Util {

namespace {

using State = FileSystemInMemory::State;
// 39 is 0x27, the same value that FileStreamInSystem's disk-full code has in its low 16 bits.
constexpr std::int32_t kInMemoryDiskFullCode = 39;
constexpr std::string_view kPathNotFound =
    "The specified path is not found or is invalid (for example, it is on an unmapped drive).";
constexpr std::string_view kSourceDirInvalid =
    "The path specified by sourceDirName is invalid (for example, it is on an unmapped drive)";

[[noreturn]] void ThrowDiskFull() { throw ExternalException("Disk Full", kInMemoryDiskFullCode); }

// The parent directory of a path and its last piece.
struct Location {
  // Null for the root, whose path has no pieces, and when the walk finds no parent directory.
  std::shared_ptr<MemoryDirectory> parent;
  std::string name;

  // The result points into the parent's map, so it must not be used after that entry is removed.
  MemoryEntry* Entry() const { return parent && !name.empty() ? parent->Find(name) : nullptr; }
};

// The last piece need not exist: "/a/b.txt" gives the directory "a" as parent and "b.txt" as name,
// and Entry then tells whether it is there.
Location Locate(const State& state, const std::string& path) {
  const std::vector<std::string> pieces = MemoryTree::Pieces(state, path);
  if (pieces.empty()) return {};
  return {MemoryTree::Walk(state, pieces, pieces.size() - 1, false, false), pieces.back()};
}

class MemoryDirectoryFacade final : public IFileSystemDirectory {
 public:
  explicit MemoryDirectoryFacade(std::shared_ptr<State> state) : state_(std::move(state)) {}

  std::vector<std::string> GetDirectories(const std::string& path) override {
    std::vector<std::string> directories;
    for (const auto& [name, entry] : Existing(path)) {
      // Joined to the path as the caller gave it, whereas GetFiles makes the path absolute first.
      if (entry.directory) directories.push_back(MemoryTree::Join(path, name));
    }
    return directories;
  }
  std::vector<std::string> GetFiles(const std::string& path) override {
    const std::string absolute = MemoryTree::Absolute(*state_, path);
    std::vector<std::string> files;
    for (const auto& [name, entry] : Existing(path)) {
      if (entry.file) files.push_back(MemoryTree::Join(absolute, name));
    }
    return files;
  }
  void CreateDirectory(const std::string& path) override {
    const auto pieces = MemoryTree::Pieces(*state_, path);
    MemoryTree::Walk(*state_, pieces, pieces.size(), true, true);
  }
  bool Exists(const std::string& path) override {
    const auto pieces = MemoryTree::Pieces(*state_, path);
    return MemoryTree::Walk(*state_, pieces, pieces.size(), false, true) != nullptr;
  }
  void Delete(const std::string& path) override { Delete(path, false); }
  void Delete(const std::string& path, bool recursive) override {
    const Location location = Locate(*state_, path);
    const MemoryEntry* entry = location.Entry();
    // The root ends here too: it has no parent to be removed from.
    if (!entry) throw DirectoryNotFoundException();
    if (!entry->directory) throw IOException("A file with the same name and location specified by path exists.");
    if (!recursive && entry->directory->Size() > 0) throw IOException("The directory specified by path is not empty.");
    // Dropping the entry releases the directory and, through it, everything below that nobody else
    // holds.
    location.parent->Remove(location.name);
  }
  void Move(const std::string& sourceDirName, const std::string& destDirName) override {
    const Location source = Locate(*state_, sourceDirName);
    const MemoryEntry* moved = source.Entry();
    if (!moved || !moved->directory) throw DirectoryNotFoundException(std::string(kSourceDirInvalid) + ".");
    const Location destination = Locate(*state_, destDirName);
    // Refuses a file as well as a directory at the destination, including the source's own path.
    if (destination.Entry()) throw IOException("destDirName already exists. See the Note in the Remarks section.");
    if (!destination.parent) throw DirectoryNotFoundException(std::string(kSourceDirInvalid));
    // A directory moved into itself would leave the tree and hold itself.
    const auto sourcePieces = MemoryTree::Pieces(*state_, sourceDirName);
    const auto destinationPieces = MemoryTree::Pieces(*state_, destDirName);
    // Compares whole pieces, not characters. Moving "/a/b" to "/a/b/c" has 3 pieces against 2 and
    // the first 2 agree, so it is refused; "/a/bc/d" differs at the second piece and passes.
    if (destinationPieces.size() > sourcePieces.size() &&
        std::equal(sourcePieces.begin(), sourcePieces.end(), destinationPieces.begin())) {
      throw IOException("The destination is a subdirectory of the source.");
    }
    // Copied before Remove, because moved points into the map that is about to change. The copy
    // shares the directory and so keeps its content alive in between.
    const MemoryEntry kept = *moved;
    source.parent->Remove(source.name);
    destination.parent->Set(destination.name, kept);
  }

 private:
  // The reference is good only while the tree holds the directory; the local pointer is gone on
  // return.
  const MemoryDirectory& Existing(const std::string& path) {
    const auto pieces = MemoryTree::Pieces(*state_, path);
    const auto directory = MemoryTree::Walk(*state_, pieces, pieces.size(), false, false);
    if (!directory) throw DirectoryNotFoundException(std::string(kPathNotFound));
    return *directory;
  }

  std::shared_ptr<State> state_;
};

class MemoryFileFacade final : public IFileSystemFile {
 public:
  explicit MemoryFileFacade(std::shared_ptr<State> state) : state_(std::move(state)) {}

  void WriteAllText(const std::string& path, const std::string& contents) override {
    WriteAllBytes(path, std::vector<std::uint8_t>(contents.begin(), contents.end()));
  }
  void WriteAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) override {
    // Tested before the path, so on a full disk a non-empty write reports that even when the path
    // is bad.
    if (state_->StorageIsFull && !bytes.empty()) ThrowDiskFull();
    const Location location = Locate(*state_, path);
    // Missing parent directories are not created by a write.
    if (!location.parent || location.name.empty()) throw DirectoryNotFoundException();
    if (const MemoryEntry* entry = location.Entry(); entry && entry->directory) {
      throw UnauthorizedAccessException("path specified a directory.");
    }
    // Stores a new vector instead of changing the old one, so a pointer from an earlier StoredFile
    // call keeps the old bytes.
    location.parent->Set(location.name, MemoryEntry{nullptr, std::make_shared<std::vector<std::uint8_t>>(bytes)});
  }
  std::string ReadAllText(const std::string& path) override {
    const auto bytes = ReadAllBytes(path);
    return {bytes.begin(), bytes.end()};
  }
  // Two or more empty lines (a final line break makes one) are not supported.
  std::vector<std::string> ReadAllLines(const std::string& path) override {
    const std::string text = ReadAllText(path);
    std::vector<std::string> lines;
    int emptyLines = 0;
    std::size_t start = 0;
    while (true) {
      const std::size_t end = text.find('\n', start);
      const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
      // Empty lines are counted but left out of the result: "a\nb\n" splits into "a", "b" and one
      // empty piece and returns two lines, while "a\n\nb\n" has two empty pieces and raises. An
      // empty file returns no lines.
      if (line.empty()) {
        ++emptyLines;
      } else {
        lines.push_back(line);
      }
      // Tested after the piece is handled, so text behind the last line break is not lost.
      if (end == std::string::npos) break;
      start = end + 1;
    }
    if (emptyLines >= 2) throw sys::NotImplementedException("Empty lines are not supported.");
    return lines;
  }
  std::vector<std::uint8_t> ReadAllBytes(const std::string& path) override { return *StoredFile(path); }
  bool Exists(const std::string& path) override {
    try {
      // StoredFile raises for a missing path and for a directory, so both give false.
      StoredFile(path);
      return true;
    } catch (...) {
      return false;
    }
  }
  void Move(const std::string& sourceFileName, const std::string& destFileName) override {
    if (!Exists(sourceFileName)) throw FileLoadException("sourceFileName was not found.");
    if (Exists(destFileName)) throw IOException("destFileName already exists.");
    const std::vector<std::uint8_t> bytes = ReadAllBytes(sourceFileName);
    Delete(sourceFileName);
    WriteAllBytes(destFileName, bytes);
  }
  void Delete(const std::string& path) override {
    const Location location = Locate(*state_, path);
    if (!location.parent) throw DirectoryNotFoundException();
    const MemoryEntry* entry = location.Entry();
    // A missing file is no error as long as its parent directory exists.
    if (!entry) return;
    if (entry->directory) throw UnauthorizedAccessException("path specified a directory.");
    location.parent->Remove(location.name);
  }
  void SetAttributes(const std::string& /*path*/, FileAttributes fileAttributes) override {
    if (fileAttributes != FileAttributes::Normal) throw sys::NotImplementedException("Only Normal is supported.");
  }
  std::int64_t Size(const std::string& path) override { return static_cast<std::int64_t>(StoredFile(path)->size()); }

 private:
  std::shared_ptr<std::vector<std::uint8_t>> StoredFile(const std::string& path) const {
    // The temporary Location dies here, but the entry stays valid because the tree still holds its
    // directory.
    const MemoryEntry* entry = Locate(*state_, path).Entry();
    if (!entry) throw DirectoryNotFoundException();
    if (entry->directory) throw UnauthorizedAccessException("path specified a directory.");
    return entry->file;
  }

  std::shared_ptr<State> state_;
};

// A memory stream over a file: read-only for Open; for Create and CreateNew an empty stream whose whole
// content becomes the file when it is disposed.
class FileStreamInMemory final : public IFileStreamWrapper {
 public:
  FileStreamInMemory(const std::string& path, FileMode mode, std::shared_ptr<State> state)
      : path_(path), state_(std::move(state)), file_(state_) {
    switch (mode) {
      case FileMode::Open: {
        // Works on a copy, so later writes to the file do not show in an open stream.
        const auto bytes = file_.ReadAllBytes(path);
        memoryStream.str(std::string(bytes.begin(), bytes.end()));
        memoryStream.clear();
        // Text written to such a stream stays in its buffer and is dropped, since Dispose returns
        // early.
        readOnly_ = true;
        break;
      }
      case FileMode::Create:
        // A missing file appears at once, and a bad path fails on opening. An existing file keeps
        // its old bytes until Dispose. The write is empty, so it succeeds on a full disk too.
        if (!file_.Exists(path)) file_.WriteAllBytes(path, {});
        break;
      case FileMode::CreateNew:
        // Delete passes over a missing file, so both cases work; unlike with Create, old bytes are
        // gone at once.
        file_.Delete(path);
        file_.WriteAllBytes(path, {});
        break;
      default:
        throw sys::NotImplementedException("Only Open, Create and CreateNew streams are supported.");
    }
  }
  // Without Dispose nothing reports a failed write-back.
  ~FileStreamInMemory() override {
    // An exception leaving a destructor would end the program, so it is swallowed here.
    try {
      Dispose();
    } catch (...) {
    }
  }

  std::iostream& Stream() override { return memoryStream; }
  void Flush(bool /*toDisk*/) override {
    // Raises even when nothing was written to the stream. Flushing does not update the stored
    // file; Dispose does that.
    if (!readOnly_ && state_->StorageIsFull) ThrowDiskFull();
    memoryStream.flush();
  }
  void Dispose() override {
    if (disposed_) return;
    // Set before the write, so when that raises, the destructor does not try it again.
    disposed_ = true;
    if (readOnly_) return;
    const std::string content = memoryStream.str();
    file_.WriteAllBytes(path_, std::vector<std::uint8_t>(content.begin(), content.end()));
  }

 private:
  std::string path_;
  std::shared_ptr<State> state_;
  // Must stay declared after state_, which the constructor uses to initialise it.
  MemoryFileFacade file_;
  std::stringstream memoryStream{std::ios::in | std::ios::out | std::ios::binary};
  bool readOnly_ = false;
  bool disposed_ = false;
};

}  // namespace

// state_ is declared first in the class, so it is ready when both facades copy the pointer.
FileSystemInMemory::FileSystemInMemory(std::shared_ptr<MemoryDirectory> root, std::string cwd)
    : state_(std::make_shared<State>(State{root ? std::move(root) : std::make_shared<MemoryDirectory>(), std::move(cwd)})),
      directory_(std::make_unique<MemoryDirectoryFacade>(state_)),
      file_(std::make_unique<MemoryFileFacade>(state_)) {}

FileSystemInMemory::~FileSystemInMemory() = default;

std::unique_ptr<IFileStreamWrapper> FileSystemInMemory::FileStream(const std::string& path, FileMode mode) {
  return std::make_unique<FileStreamInMemory>(path, mode, state_);
}

std::unique_ptr<IFileStreamWrapper> FileSystemInMemory::FileStream(const std::string& path, FileMode mode,
                                                                   FileAccess /*access*/, FileShare /*share*/) {
  return FileStream(path, mode);
}

}  // namespace Qalvi::Core::Util
