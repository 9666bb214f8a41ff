/*
 * Reads whole files through one descriptor, replaces files by way of a temporary neighbour, and
 * flushes files and folders with fsync. A replacement writes, closes and then renames, so that an
 * error on the way leaves the target untouched. Flushing is a separate step: ReplaceFileAtomically
 * does none, and the Sync and Rename functions add what a caller needs to outlast a power loss.
 */
#include "Engine/Storage/DurableFile.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace stavo {

namespace {

[[noreturn]] void ThrowErrno(int error, const std::string& what) {
  throw std::system_error(error, std::system_category(), what);
}

// Closes the descriptor unless released; removes the temporary file unless it was renamed.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::string pathTemplate) : path_(std::move(pathTemplate)) {
    // mkostemp overwrites the trailing X characters in place, so path_ holds the real name from
    // here on. If it fails, no file exists and the destructor does not run.
    fd_ = ::mkostemp(path_.data(), O_CLOEXEC);
    if (fd_ < 0) ThrowErrno(errno, "cannot create a temporary file in '" + FolderOf(path_) + "'");
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!renamed_) ::unlink(path_.c_str());
  }

  // write may take fewer bytes than asked, so the loop goes on from where it stopped: of 10000
  // bytes, a first write of 4096 leaves 5904. An interrupted call is repeated with the same range.
  void Write(std::string_view content) {
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
      const ssize_t written = ::write(fd_, data, left);
      if (written < 0) {
        if (errno == EINTR) continue;
        ThrowErrno(errno, "cannot write '" + path_ + "'");
      }
      data += written;
      left -= static_cast<std::size_t>(written);
    }
  }

  // Some file systems report a failed write only here.
  void Close() {
    const int fd = fd_;
    // Given up before the call, so that the destructor cannot close the number a second time after
    // another open has reused it. For the same reason an interrupted close is not repeated: Linux
    // has released the descriptor by then.
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) ThrowErrno(errno, "cannot write '" + path_ + "'");
  }

  void RenameTo(const std::filesystem::path& target) {
    if (::rename(path_.c_str(), target.c_str()) != 0) ThrowErrno(errno, "cannot replace '" + target.string() + "'");
    // Set only on success: after a failed rename the destructor still removes the temporary file.
    renamed_ = true;
  }

 private:
  static std::string FolderOf(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }

  std::string path_;
  int fd_ = -1;
  bool renamed_ = false;
};

// Owns a descriptor but does not throw when the open fails. Users must check Get() for a negative
// value first, while errno still tells the reason.
class Descriptor {
 public:
  Descriptor(const std::filesystem::path& path, int flags) : fd_(::open(path.c_str(), flags | O_CLOEXEC)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }

 private:
  int fd_;
};

// A read-only descriptor is enough for fsync, which is also what lets folders be flushed this way.
void SyncPath(const std::filesystem::path& path, int flags) {
  const Descriptor descriptor(path, flags);
  if (descriptor.Get() < 0) ThrowErrno(errno, "cannot open '" + path.string() + "'");
  if (::fsync(descriptor.Get()) != 0) ThrowErrno(errno, "cannot flush '" + path.string() + "'");
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  std::filesystem::path folder = file.parent_path();
  // A bare name such as "save.dat" has an empty parent, which cannot be opened; "." names the same
  // folder.
  return folder.empty() ? std::filesystem::path(".") : folder;
}

void SyncFolderOf(const std::filesystem::path& file) { SyncPath(FolderOf(file), O_RDONLY | O_DIRECTORY); }

void Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) ThrowErrno(errno, "rename " + from.string() + " over " + to.string());
}

// ".<name>." followed by the six characters mkostemp fills in.
std::string TemporaryPrefix(const std::filesystem::path& file) {
  // Appended piece by piece: g++ 12 warns falsely about "." + string at -O3.
  std::string prefix(".");
  prefix += file.filename().string();
  prefix += '.';
  return prefix;
}
// Shared by the template in ReplaceFileAtomically and the match in RemoveLeftoverTemporaryFiles,
// which must agree.
constexpr std::size_t kTemporarySuffixLength = 6;

template <class Container>
std::optional<Container> ReadWholeIfExists(const std::filesystem::path& file) {
  const Descriptor descriptor(file, O_RDONLY);
  if (descriptor.Get() < 0) {
    if (errno == ENOENT) return std::nullopt;
    ThrowErrno(errno, "cannot open '" + file.string() + "'");
  }
  struct stat facts {};
  if (::fstat(descriptor.Get(), &facts) != 0) ThrowErrno(errno, "cannot read '" + file.string() + "'");
  // Anything but a regular file is refused, whether folder, pipe or device, as its size would not
  // tell how much there is to read.
  if (!S_ISREG(facts.st_mode)) ThrowErrno(EISDIR, "cannot read '" + file.string() + "'");
  Container content;
  // A byte beyond the file's size, so that the read which finds its end needs no larger buffer (and no
  // copy of a whole font file into it).
  content.resize(static_cast<std::size_t>(facts.st_size) + 1);
  std::size_t filled = 0;
  while (true) {
    if (filled == content.size()) content.resize(content.size() + 4096);  // the file may have grown
    const ssize_t count = ::read(descriptor.Get(), content.data() + filled, content.size() - filled);
    if (count < 0) {
      if (errno == EINTR) continue;
      ThrowErrno(errno, "cannot read '" + file.string() + "'");
    }
    if (count == 0) break;
    filled += static_cast<std::size_t>(count);
  }
  // Cuts off the spare room, and also fits the result to a file that shrank meanwhile.
  content.resize(filled);
  return content;
}

}  // namespace

std::optional<std::string> ReadFileIfExists(const std::filesystem::path& file) {
  return ReadWholeIfExists<std::string>(file);
}

std::optional<std::vector<std::uint8_t>> ReadBytesIfExists(const std::filesystem::path& file) {
  return ReadWholeIfExists<std::vector<std::uint8_t>>(file);
}

void ReplaceFileAtomically(const std::filesystem::path& file, std::string_view content) {
  const std::filesystem::path folder = FolderOf(file);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw std::system_error(error, "cannot create '" + folder.string() + "'");

  // In the target's own folder, because rename cannot cross file systems.
  TemporaryFile temporary((folder / (TemporaryPrefix(file) + std::string(kTemporarySuffixLength, 'X'))).string());
  temporary.Write(content);
  // Closed before the rename, so that a write error reported late still keeps the old content.
  temporary.Close();
  temporary.RenameTo(file);
}

void RemoveLeftoverTemporaryFiles(const std::filesystem::path& file) {
  const std::string prefix = TemporaryPrefix(file);
  std::error_code error;
  for (std::filesystem::directory_iterator entry(FolderOf(file), error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    std::error_code ignored;  // a file that cannot go stays; it harms nothing
    // The length matters as well as the prefix. For "save", ".save.Ab12Cd" matches, but
    // ".save.json.Ab12Cd", which belongs to "save.json", is longer and stays. A replacement still
    // under way would match too, so none may be running for this file.
    if (name.size() == prefix.size() + kTemporarySuffixLength && name.starts_with(prefix)) {
      std::filesystem::remove(entry->path(), ignored);
    }
  }
}

void SyncFileAndFolder(const std::filesystem::path& file) {
  SyncPath(file, O_RDONLY);
  SyncFolderOf(file);
}

void RenameDurably(const std::filesystem::path& from, const std::filesystem::path& to) {
  Rename(from, to);
  SyncFileAndFolder(to);
}

// The content must already be on the device; otherwise the new name could outlast a power loss
// that its content does not.
void RenameFlushedDurably(const std::filesystem::path& from, const std::filesystem::path& to) {
  Rename(from, to);
  SyncFolderOf(to);
}

void RenameFlushedPairDurably(const Renaming& first, const Renaming& second) {
  Rename(first.from, first.to);
  Rename(second.from, second.to);
  // One flush covers both renames only because they share a folder. If the second rename throws,
  // the first has already happened and is not undone.
  SyncFolderOf(second.to);
}

}  // namespace stavo
