#pragma once
// The framework's file-system abstraction: whole-file reads and writes (also as tasks), streams,
// deletion and expiry of cache files. Failures are logged and answered through the results (none,
// false, 0) unless an operation says otherwise. Paths are UTF-8 text.

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Base/DateTime.h"
#include "Base/Tasks/Task.h"
#include "Source/Framework/Core/File/LineSequence.h"

namespace TovelGames::Framework::Core::File {

using Bytes = std::vector<std::uint8_t>;

class IFileSystem {
 public:
  virtual ~IFileSystem() = default;

  // True when the folder exists or was made; false (logged) when it cannot be made. Throws
  // sys::InvalidOperationException when a file occupies the path.
  virtual bool EnsureDirectoryExists(const std::string& path) = 0;
  // A regular file (not a folder) exists at the path.
  virtual bool ExistsAsFile(const std::string& path) = 0;
  virtual bool ExistsAsDirectory(const std::string& path) = 0;

  // None when there is no file, or (logged) when it cannot be read. Text is UTF-8; a byte-order mark is
  // dropped; lines end at "\n", "\r\n" or "\r".
  virtual std::optional<std::string> ReadAllText(const std::string& path) = 0;
  virtual std::optional<std::vector<std::string>> ReadAllLines(const std::string& path) = 0;
  virtual std::optional<Bytes> ReadAllBytes(const std::string& path) = 0;
  // Null when there is no file, or (logged) when it cannot be opened.
  virtual std::unique_ptr<LineSequence> ReadLines(const std::string& path) = 0;
  // The reads on a worker thread.
  virtual sys::Task<std::optional<std::string>> ReadAllTextAsync(const std::string& path) = 0;
  virtual sys::Task<std::optional<std::vector<std::string>>> ReadAllLinesAsync(const std::string& path) = 0;
  virtual sys::Task<std::optional<Bytes>> ReadAllBytesAsync(const std::string& path) = 0;

  // Null when there is no file, and null with an Error line when the opened file cannot be read.
  // Throws std::system_error when the system refuses to open it.
  virtual std::unique_ptr<std::istream> CreateReadStream(const std::string& path) = 0;
  // At the file's start, creating it when absent and keeping its content; null with an Error line when
  // the opened file gives no stream. Throws std::system_error when the system refuses.
  virtual std::unique_ptr<std::ostream> CreateWriteStream(const std::string& path) = 0;

  // Replace the file's content; lines are each followed by "\n". With `useAtomic` the content goes to
  // a private temporary file in the same folder, is flushed to the device and renamed over the
  // target, so the target holds its old or its new content, never a torn one. True when the content
  // is in place; failures are logged at Error. Callers that do not care may ignore the result.
  virtual bool WriteAllText(const std::string& path, std::string_view content, bool useAtomic) = 0;
  virtual bool WriteAllLines(const std::string& path, const std::vector<std::string>& content, bool useAtomic) = 0;
  virtual bool WriteAllBytes(const std::string& path, std::span<const std::uint8_t> content, bool useAtomic) = 0;
  // The writes on a worker thread.
  virtual sys::Task<bool> WriteAllTextAsync(const std::string& path, std::string content, bool useAtomic) = 0;
  virtual sys::Task<bool> WriteAllLinesAsync(const std::string& path, std::vector<std::string> content,
                                             bool useAtomic) = 0;
  virtual sys::Task<bool> WriteAllBytesAsync(const std::string& path, Bytes content, bool useAtomic) = 0;

  // The file's length in bytes; 0 when there is no file or the path is a folder.
  virtual std::int64_t GetFileSize(const std::string& path) = 0;
  // Deletes the file when a file (not a folder) is there. System errors throw.
  virtual void DeleteFile(const std::string& filePath) = 0;
  // Deletes everything inside the folder; false when it does not exist or is the root "/". Symbolic
  // links inside are removed, never followed. System errors throw.
  virtual bool EmptyFolder(const std::string& directoryPath) = 0;
  // Empties the folder, then deletes it.
  virtual void DeleteFolder(const std::string& directoryPath) = 0;
  // Deletes the file when its last write lies more than `ttlInSeconds` before `utcNow`; true when
  // deleted.
  virtual bool DeleteIfCacheExpired(const std::string& filePath, std::uint32_t ttlInSeconds,
                                    const sys::DateTime& utcNow) = 0;
  virtual bool DeleteIfCacheExpired(const std::string& filePath, std::uint32_t ttlInSeconds) = 0;
};

}  // namespace TovelGames::Framework::Core::File
