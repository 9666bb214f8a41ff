#pragma once
// Reads one batch file of the file job storage back at start-up, on the storage's I/O thread with
// its writer lock held. Only the last `maxQueuedJobs` lines of a file are kept; a line longer than
// SerializedJobLine::MaxLineBytes is skipped with a warning; a line that breaks the line rules ends the file; a line the handler cannot read is logged and skipped. A file read to its
// end is deleted unless kept; a file that cannot be opened, read or deleted stays on disk.

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Sdk/Core/FileSystem/IFileSystem.h"
#include "Sdk/Core/Storage/Profiling/StorageProfiler.h"
#include "Sdk/Services/Common/Jobs/BoundedLineReader.h"
#include "Sdk/Services/Common/Jobs/SerializedJobLine.h"

namespace Qalvi::Qdk::Services::Common {

class FileJobLoader {
 public:
  FileJobLoader(Core::Util::IFileSystem& fileSystem, std::int32_t maxQueuedJobs)
      : fileSystem_(fileSystem), maxQueuedJobs_(maxQueuedJobs) {}

  // `handler(data, additional)` receives the text before and after the last comma of each line
  // loaded, lent until it returns, and may throw for a line it cannot read. Adds the bytes of every
  // line read (with its "\n") to `usedStorage`, and takes off the size of a file it deletes. Never
  // throws.
  template <class Handler>
  void Load(const std::string& file, bool keep, Handler&& handler, std::int64_t& usedStorage) const {
    // The handler is called here rather than through a function object: it runs once per line.
    Reading reading(fileSystem_, file, maxQueuedJobs_, usedStorage);
    for (SerializedJobLine::Parts parts; reading.Next(parts);) {
      try {
        handler(parts.data, parts.additional);
      } catch (...) {
        reading.LogUnreadableLine(std::current_exception());
      }
    }
    reading.Finish(keep);
  }

 private:
  // One file being read back. A failure to open, read or delete it is logged once and ends the
  // reading; no member throws.
  class Reading {
   public:
    // Opens the file and counts its lines.
    Reading(Core::Util::IFileSystem& fileSystem, const std::string& file, std::int32_t maxQueuedJobs,
            std::int64_t& usedStorage);
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;

    // The parts of the next line to load, valid until the next call; false once there is none.
    // Inline, with what few lines need out of line: it runs once per line.
    bool Next(SerializedJobLine::Parts& parts) {
      if (failed_) return false;
      try {
        while (reader_->Next(read_)) {
          if (read_.tooLong) continue;
          if (Core::Util::Storage::Profiling::StorageProfiler::IsEnabled()) RegisterTransfer();
          if (toDrop_ > 0) {
            --toDrop_;
            continue;
          }
          const std::string_view line = read_.text;
          const std::size_t comma = SerializedJobLine::ValidSeparator(line, read_.scan);
          if (comma == std::string_view::npos) {
            LogCorruptedLine();
            return false;
          }
          ++loaded_;
          // Built in place rather than cut with substr, whose range check the search above already made.
          parts.data = std::string_view(line.data(), comma);
          parts.additional = std::string_view(line.data() + comma + 1, line.size() - comma - 1);
          return true;
        }
      } catch (...) {
        Fail(std::current_exception());
      }
      return false;
    }
    // The line Next handed out last could not be read.
    void LogUnreadableLine(const std::exception_ptr& error);
    // Closes the file, and deletes it unless `keep` when it was read to its end.
    void Finish(bool keep);

   private:
    // Of the line Next handed out last.
    void RegisterTransfer() const;
    void LogCorruptedLine() const;
    void Fail(const std::exception_ptr& error);

    Core::Util::IFileSystem& fileSystem_;
    const std::string& file_;
    std::int64_t& usedStorage_;
    std::unique_ptr<Core::Util::IFileStreamWrapper> stream_;
    std::optional<BoundedLineReader> reader_;
    ReadLine read_;
    std::int64_t linesRead_ = 0;
    std::int64_t toDrop_ = 0;
    std::int64_t loaded_ = 0;
    bool failed_ = false;
  };

  Core::Util::IFileSystem& fileSystem_;
  const std::int32_t maxQueuedJobs_;
};

}  // namespace Qalvi::Qdk::Services::Common
