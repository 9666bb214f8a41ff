#include "Sdk/Services/Common/Jobs/FileJobLoader.h"

#include <deque>
#include <exception>
#include <istream>
#include <memory>
#include <string>
#include <utility>

#include "Base/Utf16.h"
#include "Sdk/Core/FileSystem/IOExceptions.h"
#include "Sdk/Core/QLogger/Log.h"
#include "Sdk/Core/Storage/Profiling/StorageProfiler.h"
#include "Sdk/Services/Common/Jobs/FileJobStorageLog.h"
#include "Sdk/Services/Common/Jobs/SerializedJobLine.h"

namespace Qalvi::Qdk::Services::Common {

namespace {
using Log = Core::QLogger::Log<FileJobStorageLog>;
using Core::Util::Storage::Profiling::StorageProfiler;

struct ReadLine {
  bool found = false;
  // The line's bytes with its "\n"; a longer line than the limit is consumed but not kept.
  std::int64_t bytes = 0;
  bool tooLong = false;
};

// Reads up to the next "\n" or the end, keeping at most SerializedJobLine::MaxLineBytes of it.
ReadLine ReadBoundedLine(std::istream& input, std::string& line) {
  line.clear();
  ReadLine read;
  std::streambuf& buffer = *input.rdbuf();
  for (int c = buffer.sbumpc(); c != std::char_traits<char>::eof(); c = buffer.sbumpc()) {
    read.found = true;
    ++read.bytes;
    if (c == '\n') return read;
    if (line.size() < SerializedJobLine::MaxLineBytes) {
      line.push_back(static_cast<char>(c));
    } else {
      read.tooLong = true;
    }
  }
  if (read.found) ++read.bytes;  // the line's "\n" as the writer counts it
  return read;
}

}  // namespace

void FileJobLoader::Load(const std::string& file, bool keep, const LineHandler& handler,
                         std::int64_t& usedStorage) const {
  std::int64_t linesRead = 0;
  try {
    Log::Info("Loading jobs from file {0}.", file);
    std::deque<std::string> lines;
    std::int64_t dropped = 0;
    {
      const std::unique_ptr<Core::Util::IFileStreamWrapper> stream = fileSystem_.FileStream(
          file, Core::Util::FileMode::Open, Core::Util::FileAccess::Read, Core::Util::FileShare::None);
      std::istream& input = stream->Stream();
      std::string line;
      for (ReadLine read = ReadBoundedLine(input, line); read.found; read = ReadBoundedLine(input, line)) {
        usedStorage += read.bytes;
        ++linesRead;
        if (read.tooLong) {
          Log::Warn("Skipped line #{0} of {1}: it is longer than {2} bytes.", linesRead, file,
                    static_cast<std::int64_t>(SerializedJobLine::MaxLineBytes));
          continue;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        StorageProfiler::RegisterStorageInputTransfer(file, 2 * static_cast<std::uint64_t>(sys::Utf16Length(line)));
        if (static_cast<std::int64_t>(lines.size()) >= maxQueuedJobs_) {
          if (!lines.empty()) lines.pop_front();
          ++dropped;
        }
        if (maxQueuedJobs_ > 0) lines.push_back(std::move(line));
      }
      if (input.bad()) throw Core::Util::IOException("Could not read the file '" + file + "'.");
      stream->Dispose();
    }
    if (dropped > 0) Log::Info("Dropped {0} calls from {1} due to queue size limits.", dropped, file);

    std::int64_t loaded = 0;
    for (const std::string& line : lines) {
      if (const auto reason = SerializedJobLine::Invalidity(line)) {
        Log::Info("Corrupted data while validate saved call from line: {0} in file {1}. Reason: {2} -- skipping file.",
                  line, file, *reason);
        break;
      }
      ++loaded;
      try {
        const SerializedJobLine::Parts parts = SerializedJobLine::SplitAtLastComma(line);
        handler(parts.data, parts.additional);
      } catch (...) {
        Log::Error(std::current_exception(),
                   "Error while deserializing saved call from line: {0} in file {1} -- skipping line.", line, file);
      }
    }
    Log::Info("Loaded {0} calls from {1}.", loaded, file);

    if (!keep) {
      usedStorage -= fileSystem_.File().Size(file);
      fileSystem_.File().Delete(file);
    }
  } catch (...) {
    LogFileJobException(std::current_exception(),
                        "Error while loading track calls from file: " + file +
                            " -- skipping remainder of file after line #" +
                            std::to_string(linesRead),
                        "Access denied while loading track calls from file: " + file);
  }
}

}  // namespace Qalvi::Qdk::Services::Common
