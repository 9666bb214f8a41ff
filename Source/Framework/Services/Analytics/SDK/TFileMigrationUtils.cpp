/*
 * Walks a text file backwards in chunks and passes its lines, last one first, to a callback. The
 * start of the current line is published before the callback runs, so the callback can truncate
 * the file there and each line taken disappears from the end. Reads use absolute offsets below
 * that point, so cutting the tail does not disturb the walk. The descriptor opened at construction
 * serves all reads and cuts until Dispose.
 */
#include "Source/Framework/Services/Analytics/SDK/TFileMigrationUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <filesystem>
#include <optional>
#include <utility>

#include "Base/Exception.h"

namespace TovelGames::Framework::Services::Analytics::SDK {
namespace {

constexpr char kLineFeed = '\n';

// All `length` bytes at `offset`, fewer only at the end of the file; none on a read error.
std::optional<std::size_t> ReadAt(int fd, std::int64_t offset, char* into, std::size_t length) {
  std::size_t done = 0;
  while (done < length) {
    // pread may return fewer bytes than asked for, so the loop continues from `done`; a read
    // interrupted by a signal is simply repeated.
    const ssize_t got = ::pread(fd, into + done, length - done, static_cast<off_t>(offset) + static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

}  // namespace

TFileMigrationUtils::TFileMigrationUtils(std::string fileName)
    : fileName_(std::move(fileName)), logger_(Core::Logging::Logger::Factory::Create<TFileMigrationUtils>()) {
  if (Exists()) {
    // If opening fails the descriptor is negative, and the other methods treat that like a missing
    // file.
    readWriteFileStream_ = ::open(fileName_.c_str(), O_RDWR | O_CLOEXEC);
    LogDebug("Legacy Buffer File exists for migration...");
  } else {
    LogWarning("Legacy Buffer File does NOT exists for migration.");
  }
}

TFileMigrationUtils::~TFileMigrationUtils() { Dispose(); }

bool TFileMigrationUtils::Exists() const {
  std::error_code ignored;
  // The error_code overload reports failure as false instead of throwing. A directory of that name
  // also counts as missing.
  return std::filesystem::is_regular_file(fileName_, ignored);
}

std::int64_t TFileMigrationUtils::FileLength() {
  struct stat status {};
  if (readWriteFileStream_ < 0 || ::fstat(readWriteFileStream_, &status) != 0) return 0;
  return static_cast<std::int64_t>(status.st_size);
}

bool TFileMigrationUtils::ReadAllLinesReverseSync(const OnCaptureLine& onCaptureLine) {
  if (!Exists() || readWriteFileStream_ < 0) {
    LogError("The file is not exists. Therefore cannot read the file.", nullptr);
    return false;
  }
  std::int64_t remaining = FileLength();
  std::string window(BufferLength, '\0');
  onCaptureLine_ = onCaptureLine;
  position_ = -1;
  totalLineProcessed_ = 0;
  if (remaining == 0) return true;

  while (true) {
    std::size_t chunk =
        static_cast<std::size_t>(std::min<std::int64_t>(remaining, static_cast<std::int64_t>(window.size())));
    // `remaining` now marks the start of the chunk. In a 3000-byte file the first read covers
    // bytes 1976 to 2999.
    remaining -= static_cast<std::int64_t>(chunk);
    const std::optional<std::size_t> got = ReadAt(readWriteFileStream_, remaining, window.data(), chunk);
    if (!got) return false;
    chunk = *got;

    // Exclusive end of the line being looked for; it moves down to each line feed found. For
    // "a\nbb\n" the feed at 4 sets it to 4, then the feed at 1 yields "bb" at position 2 with
    // length 2.
    std::size_t lineEnd = chunk;
    bool lineTaken = false;
    for (std::size_t i = chunk; i-- > 0;) {
      if (window[i] != kLineFeed) continue;
      // False for a feed at the very end or directly before another feed, where there is no text
      // between them.
      if (lineEnd > i + 1) {
        // Set before the callback runs, so that Shrink(Position()) called from it removes exactly
        // this line and what follows.
        position_ = remaining + static_cast<std::int64_t>(i) + 1;
        lineTaken = true;
        if (!CaptureLineFromBuffer(window, i + 1, lineEnd - i - 1)) return false;
      }
      lineEnd = i;
    }

    if (lineTaken) {
      // The partial line at the front of this chunk is read again, whole, with the next chunk.
      remaining = position_;
    } else if (remaining == 0) {
      // The file's first line.
      if (chunk == 0) return true;
      // Shrinking to this position empties the file.
      position_ = 0;
      return CaptureLineFromBuffer(window, 0, chunk);
    } else {
      // No complete line in the window: read the same end again with a window twice as large.
      window.resize(window.size() * 2);
      remaining += static_cast<std::int64_t>(chunk);
    }
    if (remaining == 0) return true;
  }
}

bool TFileMigrationUtils::CaptureLineFromBuffer(const std::string& buffer, std::size_t offset, std::size_t length) {
  std::string line = buffer.substr(offset, length);
  while (!line.empty() && line.back() == kLineFeed) line.pop_back();
  // Counted before the callback, so declined and failed lines are included.
  ++totalLineProcessed_;
  try {
    const CaptureState state = onCaptureLine_(line);
    if (state == CaptureState::Accept) ++totalValidEventProcessed_;
    // Skip keeps the walk going just as Accept does; only Decline ends it. An exception caught
    // below has the same effect as Decline.
    return state != CaptureState::Decline;
  } catch (const std::exception& error) {
    LogError(std::string("An exception occurred while invoking the capture delegate: ") + error.what(),
             std::current_exception());
    return false;
  }
}

void TFileMigrationUtils::Shrink(std::int64_t length) {
  if (readWriteFileStream_ < 0 || length < 0) return;
  // The flush makes the cut last: without it, a power loss could bring back lines that were
  // already taken.
  if (::ftruncate(readWriteFileStream_, static_cast<off_t>(length)) == 0) ::fdatasync(readWriteFileStream_);
}

void TFileMigrationUtils::Dispose() {
  if (readWriteFileStream_ < 0) return;
  ::close(readWriteFileStream_);
  // Makes a second call do nothing, such as the destructor's after an explicit Dispose; closing
  // the old number again could hit a file opened since.
  readWriteFileStream_ = -1;
}

void TFileMigrationUtils::LogDebug(std::string_view message) const { logger_.Debug(std::string(message)); }

void TFileMigrationUtils::LogWarning(std::string_view message) const { logger_.Warn(std::string(message)); }

void TFileMigrationUtils::LogError(std::string_view message, const std::exception_ptr& e) const {
  if (e) {
    logger_.Error(std::string(message), e);
  } else {
    logger_.Error(std::string(message));
  }
}

}  // namespace TovelGames::Framework::Services::Analytics::SDK
