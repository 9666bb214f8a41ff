/*
 * Reads and writes whole files through standard streams, turning failures into the class library's
 * exceptions. ReadAll and WriteAll refuse a directory first, then require the parent directory,
 * then open the file; that order decides which exception a caller sees.
 */
#include "Sdk/Core/FileSystem/SystemFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Base/Utf16.h"
#include "Sdk/Core/FileSystem/IOExceptions.h"

namespace Qalvi::Core::Util::SystemFiles {

namespace {

namespace fs = std::filesystem;

void RequireParentOf(const fs::path& file) {
  // A bare name such as "a.txt" has an empty parent path, so the path is made absolute before the
  // parent is taken.
  const fs::path parent = fs::absolute(file).parent_path();
  if (!fs::is_directory(parent)) throw DirectoryNotFoundException("Could not find a part of the path '" + file.string() + "'.");
}

void RefuseDirectory(const fs::path& file) {
  if (fs::is_directory(file)) throw UnauthorizedAccessException("Access to the path '" + file.string() + "' is denied.");
}

}  // namespace

std::string ReadAll(const std::string& path) {
  const fs::path file(path);
  RefuseDirectory(file);
  RequireParentOf(file);
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw FileNotFoundException("Could not find file '" + path + "'.");
  std::ostringstream contents;
  contents << stream.rdbuf();
  if (stream.bad()) throw IOException("Could not read the file '" + path + "'.");
  return std::move(contents).str();
}

void WriteAll(const std::string& path, const char* data, std::size_t size) {
  const fs::path file(path);
  RefuseDirectory(file);
  RequireParentOf(file);
  // Opening truncates, so a write that fails later has already lost the old contents.
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  if (!stream) throw UnauthorizedAccessException("Access to the path '" + path + "' is denied.");
  stream.write(data, static_cast<std::streamsize>(size));
  // Flushed before the test because a failure met while the destructor closes the stream would go
  // unreported.
  stream.flush();
  if (!stream) throw IOException("Could not write the file '" + path + "'.");
}

std::uint64_t TextTransferSize(const std::string& text) { return 2 * static_cast<std::uint64_t>(sys::Utf16Length(text)); }

}  // namespace Qalvi::Core::Util::SystemFiles
