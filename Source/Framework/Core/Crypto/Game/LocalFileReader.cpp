/*
 * Wraps the framework's LineReader in an optional that is empty once the reader is closed.
 */
#include "Source/Framework/Core/Crypto/Game/LocalFileReader.h"

#include <fcntl.h>

#include "Source/Framework/Core/File/FileHandle.h"

namespace Assets::Scripts::Framework::Util::File {

namespace {

// Without O_TRUNC an existing file keeps its contents. O_WRONLY means that the file must be
// writable, though it is only read afterwards.
const std::string& CreatedIfMissing(const std::string& fileName) {
  TovelGames::Framework::Core::File::FileHandle(fileName, O_WRONLY | O_CREAT).Close();
  return fileName;
}

}  // namespace

LocalFileReader::LocalFileReader(std::string fileName) : fileName_(std::move(fileName)) {
  reader_.emplace(CreatedIfMissing(fileName_));
}

std::optional<std::string> LocalFileReader::ReadLine() { return reader_ ? reader_->ReadLine() : std::nullopt; }

std::optional<std::string> LocalFileReader::ReadToEnd() { return reader_ ? reader_->ReadToEnd() : std::nullopt; }

void LocalFileReader::Close() {
  if (!reader_) return;
  // The member is emptied before closing, so if Close throws, the object already counts as closed
  // and a second call does nothing.
  auto reader = std::move(reader_);
  reader_.reset();
  reader->Close();
}

}  // namespace Assets::Scripts::Framework::Util::File
