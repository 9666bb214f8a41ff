#pragma once
// An open file descriptor that closes itself. Every failure throws std::system_error naming the path.

#include <cstddef>
#include <string>
#include <string_view>

namespace TovelGames::Framework::Core::File {

class FileHandle {
 public:
  // open(2) with `flags` (O_CLOEXEC is added) and, when creating, `mode`.
  FileHandle(std::string path, int flags, unsigned mode = 0666);
  FileHandle(FileHandle&& other) noexcept;
  FileHandle& operator=(FileHandle&&) = delete;
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  // Closes when still open; a failure then is not reported.
  ~FileHandle();

  // Takes an already open descriptor.
  static FileHandle Adopt(int fd, std::string path);

  bool IsOpen() const { return fd_ >= 0; }
  const std::string& Path() const { return path_; }

  // Up to `size` bytes; 0 at the end of the file.
  std::size_t Read(char* into, std::size_t size);
  // All of `bytes`, then `more` (written together where the system allows).
  void Write(std::string_view bytes, std::string_view more = {});
  // Flushes the content to the device.
  void Sync();
  // Some file systems report a failed write only here.
  void Close();

 private:
  FileHandle(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  [[noreturn]] void Fail(int error, std::string_view action) const;

  int fd_ = -1;
  std::string path_;
};

}  // namespace TovelGames::Framework::Core::File
