/*
 * Reads a job file in two passes: the constructor opens it, counts its lines and works out how
 * many leading ones to drop, then rewinds so that Next can hand out the rest. Finish closes the
 * stream and deletes the file unless it is kept. Exceptions caught on the way go to Fail, whose
 * flag makes later calls of Next and Finish return at once. The path and the byte total are held
 * by reference, so both must outlive the Reading.
 */
#include "Sdk/Services/Common/Jobs/FileJobLoader.h"

#include <algorithm>
#include <exception>
#include <istream>
#include <memory>
#include <string>
#include <string_view>

#include "Base/Utf16.h"
#include "Sdk/Core/FileSystem/IOExceptions.h"
#include "Sdk/Core/QLogger/Log.h"
#include "Sdk/Core/Storage/Profiling/StorageProfiler.h"
#include "Sdk/Services/Common/Jobs/FileJobStorageLog.h"

namespace Qalvi::Qdk::Services::Common {

namespace {
using Log = Core::QLogger::Log<FileJobStorageLog>;
using Core::Util::Storage::Profiling::StorageProfiler;
}  // namespace

FileJobLoader::Reading::Reading(Core::Util::IFileSystem& fileSystem, const std::string& file,
                                std::int32_t maxQueuedJobs, std::int64_t& usedStorage)
    : fileSystem_(fileSystem), file_(file), usedStorage_(usedStorage) {
  try {
    Log::Info("Loading jobs from file {0}.", file_);
    stream_ = fileSystem_.FileStream(file_, Core::Util::FileMode::Open, Core::Util::FileAccess::Read,
                                     Core::Util::FileShare::None);
    std::istream& input = stream_->Stream();
    reader_.emplace(*input.rdbuf());
    // The file is read twice rather than its lines held: counted first, so that the last
    // `maxQueuedJobs` lines are handed on straight from the block they are read into.
    const LineCount count = reader_->CountToEnd([this](std::int64_t lineNumber) {
      Log::Warn("Skipped line #{0} of {1}: it is longer than {2} bytes.", lineNumber, file_,
                static_cast<std::int64_t>(SerializedJobLine::MaxLineBytes));
    });
    linesRead_ = count.lines;
    // Added before the read is checked, so a file that fails just below still counts.
    usedStorage_ += count.bytes;
    if (input.bad() || !reader_->Rewind()) throw Core::Util::IOException("Could not read the file '" + file_ + "'.");
    // Next skips too-long lines before it counts toDrop_ down, so they are left out here too. With
    // 120 kept lines and a limit of 100 the first 20 go; a negative limit acts as 0 and drops all.
    toDrop_ = std::max<std::int64_t>(count.kept - std::max<std::int32_t>(maxQueuedJobs, 0), 0);
    if (toDrop_ > 0) Log::Info("Dropped {0} calls from {1} due to queue size limits.", toDrop_, file_);
  } catch (...) {
    // Caught here so that the object still gets built; reader_ may be empty then, and failed_
    // keeps Next from using it.
    Fail(std::current_exception());
  }
}

void FileJobLoader::Reading::RegisterTransfer() const {
  // Two bytes for each UTF-16 unit: "ab,c" registers 8.
  StorageProfiler::RegisterStorageInputTransfer(file_, 2 * static_cast<std::uint64_t>(sys::Utf16Length(read_.text)));
}

void FileJobLoader::Reading::LogCorruptedLine() const {
  Log::Info("Corrupted data while validate saved call from line: {0} in file {1}. Reason: {2} -- skipping file.",
            std::string(read_.text), file_, SerializedJobLine::Invalidity(read_.text).value_or(""));
}

void FileJobLoader::Reading::LogUnreadableLine(const std::exception_ptr& error) {
  try {
    Log::Error(error, "Error while deserializing saved call from line: {0} in file {1} -- skipping line.",
               std::string(read_.text), file_);
  } catch (...) {
    Fail(std::current_exception());
  }
}

void FileJobLoader::Reading::Finish(bool keep) {
  if (failed_) return;
  try {
    if (stream_->Stream().bad()) throw Core::Util::IOException("Could not read the file '" + file_ + "'.");
    // Closed before the deletion, because the file was opened without sharing.
    stream_->Dispose();
    Log::Info("Loaded {0} calls from {1}.", loaded_, file_);
    if (!keep) {
      usedStorage_ -= fileSystem_.File().Size(file_);
      fileSystem_.File().Delete(file_);
    }
  } catch (...) {
    Fail(std::current_exception());
  }
}

void FileJobLoader::Reading::Fail(const std::exception_ptr& error) {
  failed_ = true;
  LogFileJobException(error,
                      "Error while loading track calls from file: " + file_ +
                          " -- skipping remainder of file after line #" + std::to_string(linesRead_),
                      "Access denied while loading track calls from file: " + file_);
}

}  // namespace Qalvi::Qdk::Services::Common
