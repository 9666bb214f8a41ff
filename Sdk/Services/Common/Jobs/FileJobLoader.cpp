#include "Sdk/Services/Common/Jobs/FileJobLoader.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <exception>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
  // The line without its "\n", nor a "\r" before it; empty for a line longer than the limit, which
  // is consumed but not kept. Valid until the next line is read.
  std::string_view text;
  // The line's bytes as the writer counts them: without a "\r" at its end, plus one for its "\n".
  std::int64_t bytes = 0;
  bool tooLong = false;
};

// Reads a stream's lines a block at a time; a line within one block is handed out where it lies.
class BoundedLineReader {
 public:
  explicit BoundedLineReader(std::streambuf& buffer) : buffer_(buffer) {}

  // The next line up to a "\n" or the end; false at the end.
  bool Next(ReadLine& read) {
    spanning_.clear();
    std::size_t length = 0;
    char last = 0;
    bool found = false;
    while (at_ < end_ || Fill()) {
      found = true;
      const char* begin = block_.data() + at_;
      const auto* newline = static_cast<const char*>(std::memchr(begin, '\n', end_ - at_));
      const std::size_t piece = static_cast<std::size_t>((newline ? newline : block_.data() + end_) - begin);
      if (piece > 0) last = begin[piece - 1];
      at_ += piece + (newline ? 1 : 0);
      if (newline && length == 0) return Finish(read, std::string_view(begin, piece), piece, last);
      if (length < SerializedJobLine::MaxLineBytes + 1) {
        spanning_.append(begin, std::min(piece, SerializedJobLine::MaxLineBytes + 1 - length));
      }
      length += piece;
      if (newline) break;
    }
    return found && Finish(read, spanning_, length, last);
  }

 private:
  static constexpr std::size_t kBlockBytes = 64 * 1024;

  bool Fill() {
    const std::streamsize got = buffer_.sgetn(block_.data(), static_cast<std::streamsize>(block_.size()));
    at_ = 0;
    end_ = got > 0 ? static_cast<std::size_t>(got) : 0;
    return end_ > 0;
  }

  static bool Finish(ReadLine& read, std::string_view text, std::size_t length, char last) {
    read.tooLong = length > SerializedJobLine::MaxLineBytes;
    read.bytes = static_cast<std::int64_t>(length) - (last == '\r' ? 1 : 0) + 1;
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    read.text = read.tooLong ? std::string_view() : text;
    return true;
  }

  std::streambuf& buffer_;
  std::vector<char> block_ = std::vector<char>(kBlockBytes);
  std::size_t at_ = 0;
  std::size_t end_ = 0;
  // A line that runs across blocks, kept up to one byte beyond the limit.
  std::string spanning_;
};

// The last `capacity` lines added, their texts back to back in one buffer: a line costs no
// allocation of its own.
class LastLines {
 public:
  explicit LastLines(std::int32_t capacity) : capacity_(capacity > 0 ? static_cast<std::size_t>(capacity) : 0) {}

  // False when the line, or the oldest one to make room for it, was dropped.
  bool Add(std::string_view line) {
    if (capacity_ == 0) return false;
    const bool full = lines_.size() == capacity_;
    if (full) DropOldest();
    lines_.push_back({erased_ + text_.size(), line.size()});
    text_.append(line);
    return !full;
  }

  std::size_t Size() const { return lines_.size(); }
  std::string_view operator[](std::size_t index) const {
    const Line& line = lines_[index];
    return std::string_view(text_).substr(line.offset - erased_, line.length);
  }

 private:
  struct Line {
    std::size_t offset;  // counted from the first byte ever added
    std::size_t length;
  };

  // The bytes of dropped lines are given back once they outweigh those kept.
  void DropOldest() {
    lines_.pop_front();
    const std::size_t dead = (lines_.empty() ? erased_ + text_.size() : lines_.front().offset) - erased_;
    if (2 * dead < text_.size()) return;
    text_.erase(0, dead);
    erased_ += dead;
  }

  const std::size_t capacity_;
  std::string text_;
  std::deque<Line> lines_;
  std::size_t erased_ = 0;  // bytes taken off the front of text_
};

}  // namespace

void FileJobLoader::Load(const std::string& file, bool keep, const LineHandler& handler,
                         std::int64_t& usedStorage) const {
  std::int64_t linesRead = 0;
  try {
    Log::Info("Loading jobs from file {0}.", file);
    LastLines lines(maxQueuedJobs_);
    std::int64_t dropped = 0;
    {
      const std::unique_ptr<Core::Util::IFileStreamWrapper> stream = fileSystem_.FileStream(
          file, Core::Util::FileMode::Open, Core::Util::FileAccess::Read, Core::Util::FileShare::None);
      std::istream& input = stream->Stream();
      BoundedLineReader reader(*input.rdbuf());
      for (ReadLine read; reader.Next(read);) {
        usedStorage += read.bytes;
        ++linesRead;
        if (read.tooLong) {
          Log::Warn("Skipped line #{0} of {1}: it is longer than {2} bytes.", linesRead, file,
                    static_cast<std::int64_t>(SerializedJobLine::MaxLineBytes));
          continue;
        }
        if (StorageProfiler::IsEnabled()) {
          StorageProfiler::RegisterStorageInputTransfer(file, 2 * static_cast<std::uint64_t>(sys::Utf16Length(read.text)));
        }
        if (!lines.Add(read.text)) ++dropped;
      }
      if (input.bad()) throw Core::Util::IOException("Could not read the file '" + file + "'.");
      stream->Dispose();
    }
    if (dropped > 0) Log::Info("Dropped {0} calls from {1} due to queue size limits.", dropped, file);

    std::int64_t loaded = 0;
    // Reused from line to line: the handler takes the parts as texts.
    std::string data;
    std::string additional;
    for (std::size_t i = 0; i < lines.Size(); ++i) {
      const std::string_view line = lines[i];
      if (const auto reason = SerializedJobLine::Invalidity(line)) {
        Log::Info("Corrupted data while validate saved call from line: {0} in file {1}. Reason: {2} -- skipping file.",
                  std::string(line), file, *reason);
        break;
      }
      ++loaded;
      try {
        const SerializedJobLine::Parts parts = SerializedJobLine::SplitAtLastComma(line);
        data.assign(parts.data);
        additional.assign(parts.additional);
        handler(data, additional);
      } catch (...) {
        Log::Error(std::current_exception(),
                   "Error while deserializing saved call from line: {0} in file {1} -- skipping line.", std::string(line),
                   file);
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
