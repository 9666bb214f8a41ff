/*
 * Replaces file content given as text, lines or bytes, either in place or through a temporary
 * file. The public methods reduce their content to one view of bytes and pass it to Write, which
 * picks the route; the task forms do the same on their own copies. Exceptions thrown while writing
 * are logged inside the chosen route and become false.
 */
#include <memory>

#include "Base/Exception.h"
#include "Source/Framework/Core/File/FileSystem.h"
#include "Source/Framework/Core/File/FileSystemLog.h"
#include "Source/Framework/Core/File/TemporarySibling.h"
#include "Source/Framework/Core/File/WholeFile.h"

namespace TovelGames::Framework::Core::File {

namespace {

// The quote opened at the end of each prefix is closed by LogWriteFailure.
constexpr std::string_view kWriteFailed = "Write failed with an exception: '";
constexpr std::string_view kAsyncWriteFailed = "Write async failed with an exception: '";

// Logs the exception being handled.
void LogWriteFailure(std::string_view failureText) {
  // Null outside a catch block, so this function must be called from a handler.
  const std::exception_ptr error = std::current_exception();
  FileSystemLog().Error(std::string(failureText) + sys::ExceptionMessage(error) + "'", error);
}

void RemoveTemporary(TemporarySibling& temporary) {
  // A failed removal is logged and goes no further, so the caller still reports the write that
  // failed first.
  if (const std::error_code error = temporary.Remove()) {
    FileSystemLog().Error("Tmp file cannot be deleted after failed attempt copy to actual path: " + error.message());
  }
}

bool WriteInPlace(const std::string& path, std::string_view bytes, std::string_view failureText) {
  try {
    WriteWholeFile(path, bytes);
    return true;
  } catch (...) {
    LogWriteFailure(failureText);
    return false;
  }
}

bool WriteThroughTemporary(const std::string& path, std::string_view bytes, std::string_view failureText) {
  // Declared outside the try so that the handler can tell the cases apart: null means that
  // construction failed and there is nothing to remove, otherwise the write failed and the file
  // has to go.
  std::unique_ptr<TemporarySibling> temporary;
  try {
    temporary = std::make_unique<TemporarySibling>(path);
    temporary->Write(bytes);
  } catch (...) {
    LogWriteFailure(failureText);
    if (temporary) RemoveTemporary(*temporary);
    return false;
  }
  FileSystemLog().Debug("Copying tmp file to actual path for atomic save. Tmp='{0}', Actual='{1}'", temporary->Path(),
                        path);
  // A separate try, as a failure here is logged with the temporary path and not with the caller's
  // prefix.
  try {
    temporary->RenameOverTarget();
    return true;
  } catch (...) {
    FileSystemLog().Error("There is an exception occurred while copying tmp file to actual path: '" +
                          temporary->Path() + "', '" + sys::ExceptionMessage(std::current_exception()) + "'");
    RemoveTemporary(*temporary);
    return false;
  }
}

bool Write(const std::string& path, std::string_view bytes, bool useAtomic, std::string_view failureText) {
  if (!useAtomic) return WriteInPlace(path, bytes, failureText);
  const bool written = WriteThroughTemporary(path, bytes, failureText);
  // Runs after success and failure alike; the answer is settled before it. In-place writes skip
  // it.
  TemporarySibling::RemoveLeftovers(path);
  return written;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  // Counts one "\n" for each line, so the text is built with one allocation: "ab" and "" need 3 +
  // 1 = 4 bytes. An empty list gives an empty text, and thus an empty file.
  std::size_t size = 0;
  for (const auto& line : lines) size += line.size() + 1;
  std::string text;
  text.reserve(size);
  for (const auto& line : lines) {
    text += line;
    text += '\n';
  }
  return text;
}

std::string_view AsText(std::span<const std::uint8_t> bytes) {
  // No copy is made, so the bytes must outlive the view.
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

bool FileSystem::WriteAllText(const std::string& path, std::string_view content, bool useAtomic) {
  return Write(path, content, useAtomic, kWriteFailed);
}

bool FileSystem::WriteAllLines(const std::string& path, const std::vector<std::string>& content, bool useAtomic) {
  // The joined text is a temporary that lives until Write returns, which keeps the view of it
  // valid.
  return Write(path, JoinLines(content), useAtomic, kWriteFailed);
}

bool FileSystem::WriteAllBytes(const std::string& path, std::span<const std::uint8_t> content, bool useAtomic) {
  return Write(path, AsText(content), useAtomic, kWriteFailed);
}

sys::Task<bool> FileSystem::WriteAllTextAsync(const std::string& path, std::string content, bool useAtomic) {
  // The lambda owns the string that Write views, so the view holds for as long as the task's body
  // runs.
  return sys::Task<>::Run([path, content = std::move(content), useAtomic] {
    return Write(path, content, useAtomic, kAsyncWriteFailed);
  });
}

sys::Task<bool> FileSystem::WriteAllLinesAsync(const std::string& path, std::vector<std::string> content,
                                               bool useAtomic) {
  return sys::Task<>::Run([path, content = std::move(content), useAtomic] {
    return Write(path, JoinLines(content), useAtomic, kAsyncWriteFailed);
  });
}

sys::Task<bool> FileSystem::WriteAllBytesAsync(const std::string& path, Bytes content, bool useAtomic) {
  return sys::Task<>::Run([path, content = std::move(content), useAtomic] {
    return Write(path, AsText(content), useAtomic, kAsyncWriteFailed);
  });
}

}  // namespace TovelGames::Framework::Core::File
