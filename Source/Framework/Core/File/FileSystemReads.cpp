/*
 * Answers existence checks and loads files whole, as a lazy line sequence or as a stream. Apart
 * from the streams, reads go through ReadOrLog, which settles the missing-file and failed-read
 * cases in one place. The helpers take the failure text as a parameter, so the blocking and the
 * task forms share their code and still log different messages. Streams are opened on a separate
 * route, where a refused open throws.
 */
#include <fcntl.h>

#include <filesystem>
#include <fstream>

#include "Base/Exception.h"
#include "Source/Framework/Core/File/FileHandle.h"
#include "Source/Framework/Core/File/FileSystem.h"
#include "Source/Framework/Core/File/FileSystemLog.h"
#include "Source/Framework/Core/File/WholeFile.h"

namespace TovelGames::Framework::Core::File {

namespace {

// Links are followed, so a link to a regular file counts, while folders, pipes and devices do not.
// With the error_code overload a failed lookup, such as one in a forbidden folder, answers false
// instead of throwing.
bool IsFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

// None without a log when there is no file; none with an Error line when `read` fails.
template <class Read>
auto ReadOrLog(const std::string& path, std::string_view failureText, Read read)
    -> std::optional<std::invoke_result_t<Read>> {
  if (!IsFile(path)) return std::nullopt;
  try {
    // The result is wrapped in an optional here, so `read` returns a plain value and signals
    // failure by throwing.
    return read();
  } catch (...) {
    FileSystemLog().Error(std::string(failureText) + sys::ExceptionMessage(std::current_exception()));
    return std::nullopt;
  }
}

std::optional<std::string> ReadText(const std::string& path, std::string_view failureText) {
  return ReadOrLog(path, failureText, [&] { return ReadWholeTextFile(path); });
}

std::optional<std::vector<std::string>> ReadLineList(const std::string& path, std::string_view failureText) {
  return ReadOrLog(path, failureText, [&] {
    // A failure halfway destroys the lines gathered so far: the caller gets none, not a partial
    // list.
    std::vector<std::string> lines;
    LineReader reader(path);
    while (auto line = reader.ReadLine()) lines.push_back(std::move(*line));
    return lines;
  });
}

// Some files open and then fail every read: the first byte is fetched (and kept for the caller) to
// tell them from a file that is merely empty.
bool CanRead(std::istream& stream) {
  stream.peek();
  if (stream.bad()) return false;
  // On an empty file peek sets eofbit, and with it set the caller's first read would fail;
  // clearing it hands over a stream in a good state.
  stream.clear();
  return true;
}

std::optional<Bytes> ReadBytes(const std::string& path, std::string_view failureText) {
  return ReadOrLog(path, failureText, [&] {
    // The content is held twice while it is converted, so a 10 MB file needs about 20 MB here.
    const std::string content = ReadWholeFile(path);
    return Bytes(content.begin(), content.end());
  });
}

}  // namespace

bool FileSystem::ExistsAsFile(const std::string& path) { return IsFile(path); }

bool FileSystem::ExistsAsDirectory(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

std::optional<std::string> FileSystem::ReadAllText(const std::string& path) {
  return ReadText(path, "There is an exception while reading file as text: ");
}

std::optional<std::vector<std::string>> FileSystem::ReadAllLines(const std::string& path) {
  return ReadLineList(path, "There is an exception while reading file as lines: ");
}

std::optional<Bytes> FileSystem::ReadAllBytes(const std::string& path) {
  return ReadBytes(path, "There is an exception while reading file as bytes: ");
}

std::unique_ptr<LineSequence> FileSystem::ReadLines(const std::string& path) {
  // Constructing the sequence just opens the file. A read error during the later walk is therefore
  // outside this handler and is not logged here.
  auto sequence = ReadOrLog(path, "There is an exception while reading file as enumarable: ",
                            [&] { return std::make_unique<LineSequence>(path); });
  // An empty optional becomes a null pointer, so callers have one thing to test.
  return sequence ? std::move(*sequence) : nullptr;
}

sys::Task<std::optional<std::string>> FileSystem::ReadAllTextAsync(const std::string& path) {
  return sys::Task<>::Run(
      [path] { return ReadText(path, "There is an exception while reading file as async text: "); });
}

sys::Task<std::optional<std::vector<std::string>>> FileSystem::ReadAllLinesAsync(const std::string& path) {
  return sys::Task<>::Run(
      [path] { return ReadLineList(path, "There is an exception while reading file as async lines: "); });
}

sys::Task<std::optional<Bytes>> FileSystem::ReadAllBytesAsync(const std::string& path) {
  return sys::Task<>::Run(
      [path] { return ReadBytes(path, "There is an exception while reading file as async bytes: "); });
}

std::unique_ptr<std::istream> FileSystem::CreateReadStream(const std::string& path) {
  if (!IsFile(path)) return nullptr;
  // Opening first reports the system's reason, which the stream would not keep.
  FileHandle(path, O_RDONLY).Close();
  auto stream = std::make_unique<std::ifstream>(path, std::ios::binary);
  if (!stream->is_open() || !CanRead(*stream)) {
    FileSystemLog().Error("Cannot create a read stream because the file '" + path + "' is not readable.");
    return nullptr;
  }
  return stream;
}

std::unique_ptr<std::ostream> FileSystem::CreateWriteStream(const std::string& path) {
  // O_CREAT makes an absent file, which the in | out mode below would refuse to open; without
  // O_TRUNC an existing file keeps its content.
  FileHandle(path, O_WRONLY | O_CREAT).Close();
  // in | out opens without truncating.
  auto stream = std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::in | std::ios::out);
  if (!stream->is_open()) {
    FileSystemLog().Error("Cannot create a write stream because the file '" + path + "' is not writable.");
    return nullptr;
  }
  // Writing starts at offset 0 and overwrites: 3 bytes written to a 10-byte file replace the first
  // 3 and leave the other 7.
  return stream;
}

}  // namespace TovelGames::Framework::Core::File
