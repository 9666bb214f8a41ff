/*
 * Reads a file piecewise into one buffer and cuts lines out of it. begin_ separates consumed from
 * unread bytes: taking a line moves it forward, and Fill discards what lies before it and appends
 * more. ReadToEnd continues from the same mark, so it can follow line reads.
 */
#include "Source/Framework/Core/File/LineReader.h"

#include <fcntl.h>

#include <cstring>
#include <utility>

#include "Source/Framework/Core/File/WholeFile.h"

namespace TovelGames::Framework::Core::File {

namespace {

constexpr std::size_t kChunkSize = 64 * 1024;

// The first "\r" or "\n" in [from, text's end), or npos; memchr scans far faster than a character loop.
std::size_t LineEndIn(const std::string& text, std::size_t from) {
  const char* begin = text.data() + from;
  const std::size_t size = text.size() - from;
  const void* newline = std::memchr(begin, '\n', size);
  // The search for "\r" stops at the newline, so the earlier of the two wins: in "ab\rc\nd" the
  // newline is at 4 and the result is 2.
  const std::size_t beforeNewline =
      newline != nullptr ? static_cast<std::size_t>(static_cast<const char*>(newline) - begin) : size;
  const void* carriageReturn = std::memchr(begin, '\r', beforeNewline);
  if (carriageReturn != nullptr) {
    return from + static_cast<std::size_t>(static_cast<const char*>(carriageReturn) - begin);
  }
  return newline != nullptr ? from + beforeNewline : std::string::npos;
}

}  // namespace

LineReader::LineReader(std::string path) : file_(std::move(path), O_RDONLY) {}

bool LineReader::Fill() {
  if (atEnd_) return false;
  // Erasing shifts the unread bytes to the front, which is why ReadLineView counts `scanned` from
  // begin_ and not from the buffer's start.
  buffer_.erase(0, begin_);
  begin_ = 0;
  const bool readSome = ReadChunk();
  if (atStart_) {
    // One read may bring fewer bytes than the mark has, so reading goes on until it can be
    // compared or the file ends.
    while (buffer_.size() < kUtf8ByteOrderMark.size() && ReadChunk()) {
    }
    if (std::string_view(buffer_).starts_with(kUtf8ByteOrderMark)) begin_ = kUtf8ByteOrderMark.size();
    atStart_ = false;
  }
  return readSome;
}

bool LineReader::ReadChunk() {
  const std::size_t kept = buffer_.size();
  buffer_.resize(kept + readSize_);
  const std::size_t count = file_.Read(buffer_.data() + kept, readSize_);
  // Cuts off the part the read did not fill, so its zeros are not taken for text.
  buffer_.resize(kept + count);
  if (count == readSize_) readSize_ = kChunkSize;
  if (count == 0) atEnd_ = true;
  return count != 0;
}

std::optional<std::string> LineReader::ReadLine() {
  const std::optional<std::string_view> line = ReadLineView();
  if (!line) return std::nullopt;
  return std::string(*line);
}

std::optional<std::string_view> LineReader::ReadLineView() {
  std::size_t scanned = 0;  // bytes after begin_ known to hold no line end
  for (;;) {
    const std::size_t end = LineEndIn(buffer_, begin_ + scanned);
    // A "\r" at the end of the buffer may be the first half of "\r\n".
    const bool needsLookahead = end != std::string::npos && buffer_[end] == '\r' && end + 1 == buffer_.size();
    if (end != std::string::npos && (!needsLookahead || atEnd_)) {
      const std::string_view line = std::string_view(buffer_).substr(begin_, end - begin_);
      const bool crlf = buffer_[end] == '\r' && end + 1 < buffer_.size() && buffer_[end + 1] == '\n';
      begin_ = end + (crlf ? 2 : 1);
      return line;
    }
    // A held-back "\r" is looked at again: "ab\r" sets this to 2, and once "\n" arrives the line
    // is "ab" and begin_ moves by 4.
    scanned = (end != std::string::npos ? end : buffer_.size()) - begin_;
    // With a "\r" pending at the end of the file the loop runs once more, and atEnd_ then lets it
    // count as a line end. Otherwise the rest is an unterminated last line: "a\nb" gives "a" and
    // "b", while "a\n" gives just "a".
    if (!Fill() && !needsLookahead) {
      if (begin_ == buffer_.size()) return std::nullopt;
      const std::string_view line = std::string_view(buffer_).substr(begin_);
      begin_ = buffer_.size();
      return line;
    }
  }
}

std::optional<std::string> LineReader::ReadToEnd() {
  while (Fill()) {
  }
  // A file holding nothing but a byte-order mark also gives none, as Fill has moved begin_ past
  // it.
  if (begin_ == buffer_.size()) return std::nullopt;
  std::string rest = buffer_.substr(begin_);
  begin_ = buffer_.size();
  return rest;
}

void LineReader::Close() { file_.Close(); }

}  // namespace TovelGames::Framework::Core::File
