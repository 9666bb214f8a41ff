#pragma once
// Reads one batch file of the file job storage back at start-up, on the storage's I/O thread with
// its writer lock held. Only the last `maxQueuedJobs` lines of a file are kept; a line longer than
// SerializedJobLine::MaxLineBytes is skipped with a warning; a line that breaks the line rules ends the file; a line the handler cannot read is logged and skipped. A file read to its
// end is deleted unless kept; a file that cannot be opened, read or deleted stays on disk.

#include <cstdint>
#include <functional>
#include <string>

#include "Sdk/Core/FileSystem/IFileSystem.h"

namespace Qalvi::Qdk::Services::Common {

class FileJobLoader {
 public:
  // Receives the text before and after a line's last comma; may throw for a line it cannot read.
  using LineHandler = std::function<void(const std::string& data, const std::string& additional)>;

  FileJobLoader(Core::Util::IFileSystem& fileSystem, std::int32_t maxQueuedJobs)
      : fileSystem_(fileSystem), maxQueuedJobs_(maxQueuedJobs) {}

  // Adds the bytes of every line read (with its "\n") to `usedStorage`, and takes off the size of a
  // file it deletes. Never throws.
  void Load(const std::string& file, bool keep, const LineHandler& handler, std::int64_t& usedStorage) const;

 private:
  Core::Util::IFileSystem& fileSystem_;
  const std::int32_t maxQueuedJobs_;
};

}  // namespace Qalvi::Qdk::Services::Common
