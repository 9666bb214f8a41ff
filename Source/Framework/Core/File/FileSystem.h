/*
 * Implements the file interface with blocking system calls and offers the whole-file reads and
 * writes a second time as tasks. Whole-file operations log a failure and answer with none or
 * false, whereas deletion, size and the opening of streams let system errors escape as exceptions.
 * Callers of the second group therefore need a handler as well as a test of the result.
 */
#pragma once
// IFileSystem over the operating system's files. Stateless: instances are interchangeable, and the
// asynchronous forms do not depend on the instance that started them.

#include "Source/Framework/Core/File/IFileSystem.h"

namespace TovelGames::Framework::Core::File {

class FileSystem : public IFileSystem {
 public:
  bool EnsureDirectoryExists(const std::string& path) override;
  bool ExistsAsFile(const std::string& path) override;
  bool ExistsAsDirectory(const std::string& path) override;

  std::optional<std::string> ReadAllText(const std::string& path) override;
  std::optional<std::vector<std::string>> ReadAllLines(const std::string& path) override;
  std::optional<Bytes> ReadAllBytes(const std::string& path) override;
  std::unique_ptr<LineSequence> ReadLines(const std::string& path) override;
  // The task keeps its own copy of the path, so the caller's string may be gone before the work
  // starts.
  sys::Task<std::optional<std::string>> ReadAllTextAsync(const std::string& path) override;
  sys::Task<std::optional<std::vector<std::string>>> ReadAllLinesAsync(const std::string& path) override;
  sys::Task<std::optional<Bytes>> ReadAllBytesAsync(const std::string& path) override;

  std::unique_ptr<std::istream> CreateReadStream(const std::string& path) override;
  std::unique_ptr<std::ostream> CreateWriteStream(const std::string& path) override;

  // The content is a view that is read before the call returns; the asynchronous form below takes
  // a string by value instead, as its work may outlast the caller's buffer.
  bool WriteAllText(const std::string& path, std::string_view content, bool useAtomic) override;
  bool WriteAllLines(const std::string& path, const std::vector<std::string>& content, bool useAtomic) override;
  bool WriteAllBytes(const std::string& path, std::span<const std::uint8_t> content, bool useAtomic) override;
  sys::Task<bool> WriteAllTextAsync(const std::string& path, std::string content, bool useAtomic) override;
  sys::Task<bool> WriteAllLinesAsync(const std::string& path, std::vector<std::string> content,
                                     bool useAtomic) override;
  sys::Task<bool> WriteAllBytesAsync(const std::string& path, Bytes content, bool useAtomic) override;

  // An empty file and a missing one both give 0; ExistsAsFile tells them apart.
  std::int64_t GetFileSize(const std::string& path) override;
  void DeleteFile(const std::string& filePath) override;
  bool EmptyFolder(const std::string& directoryPath) override;
  void DeleteFolder(const std::string& directoryPath) override;
  bool DeleteIfCacheExpired(const std::string& filePath, std::uint32_t ttlInSeconds,
                            const sys::DateTime& utcNow) override;
  // Uses the current UTC time. To judge several files against the same instant, call the other
  // overload with one `utcNow`.
  bool DeleteIfCacheExpired(const std::string& filePath, std::uint32_t ttlInSeconds) override;
};

}  // namespace TovelGames::Framework::Core::File
