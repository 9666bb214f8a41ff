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
#include "Sdk/Services/Common/Jobs/BoundedLineReader.h"
#include "Sdk/Services/Common/Jobs/FileJobStorageLog.h"
#include "Sdk/Services/Common/Jobs/SerializedJobLine.h"

namespace Qalvi::Qdk::Services::Common {

namespace {
using Log = Core::QLogger::Log<FileJobStorageLog>;
using Core::Util::Storage::Profiling::StorageProfiler;
}  // namespace

void FileJobLoader::Load(const std::string& file, bool keep, const LineHandler& handler,
                         std::int64_t& usedStorage) const {
  std::int64_t linesRead = 0;
  try {
    Log::Info("Loading jobs from file {0}.", file);
    const std::unique_ptr<Core::Util::IFileStreamWrapper> stream = fileSystem_.FileStream(
        file, Core::Util::FileMode::Open, Core::Util::FileAccess::Read, Core::Util::FileShare::None);
    std::istream& input = stream->Stream();
    BoundedLineReader reader(*input.rdbuf());
    // The file is read twice rather than its lines held: counted first, so that the last
    // `maxQueuedJobs` lines are handed on straight from the block they are read into.
    const LineCount count = reader.CountToEnd([&file](std::int64_t lineNumber) {
      Log::Warn("Skipped line #{0} of {1}: it is longer than {2} bytes.", lineNumber, file,
                static_cast<std::int64_t>(SerializedJobLine::MaxLineBytes));
    });
    linesRead = count.lines;
    usedStorage += count.bytes;
    if (input.bad() || !reader.Rewind()) throw Core::Util::IOException("Could not read the file '" + file + "'.");
    const std::int64_t dropped = std::max<std::int64_t>(count.kept - std::max<std::int32_t>(maxQueuedJobs_, 0), 0);
    if (dropped > 0) Log::Info("Dropped {0} calls from {1} due to queue size limits.", dropped, file);

    std::int64_t loaded = 0;
    std::int64_t toDrop = dropped;
    // Reused from line to line: the handler takes the parts as texts. Each is emptied and appended to,
    // which once it has grown is a length check and a copy, where an assignment goes through the
    // general replacement that checks for overlap.
    std::string data;
    std::string additional;
    for (ReadLine read; reader.Next(read);) {
      if (read.tooLong) continue;
      if (StorageProfiler::IsEnabled()) {
        StorageProfiler::RegisterStorageInputTransfer(file,
                                                      2 * static_cast<std::uint64_t>(sys::Utf16Length(read.text)));
      }
      if (toDrop > 0) {
        --toDrop;
        continue;
      }
      const std::string_view line = read.text;
      const std::size_t comma = SerializedJobLine::ValidSeparator(line);
      if (comma == std::string_view::npos) {
        Log::Info("Corrupted data while validate saved call from line: {0} in file {1}. Reason: {2} -- skipping file.",
                  std::string(line), file, SerializedJobLine::Invalidity(line).value_or(""));
        break;
      }
      ++loaded;
      try {
        data.clear();
        data.append(line.data(), comma);
        additional.clear();
        additional.append(line.data() + comma + 1, line.size() - comma - 1);
        handler(data, additional);
      } catch (...) {
        Log::Error(std::current_exception(),
                   "Error while deserializing saved call from line: {0} in file {1} -- skipping line.",
                   std::string(line), file);
      }
    }
    if (input.bad()) throw Core::Util::IOException("Could not read the file '" + file + "'.");
    stream->Dispose();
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
