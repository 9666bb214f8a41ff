/*
 * Reads a text file through a line reader that exists while the file is open. The constructor, the
 * reads and Close share that one pointer. It is null when the file could not be opened and after
 * Close, and the reads test it first, so they then give none. The async reads run the virtual
 * ReadToEnd and ReadLine on this same object.
 */
#include "Source/Framework/Core/File/LocalFileReader.h"

#include <filesystem>

#include "Base/Exception.h"
#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Core::File {

namespace {

const Logging::Logger& ReaderLog() {
  static const Logging::Logger& logger = Logging::Logger::Factory::Create<LocalFileReader>();
  return logger;
}

}  // namespace

LocalFileReader::LocalFileReader(std::string fileName) : fileName_(std::move(fileName)) {
  std::error_code error;
  // The error_code overload turns a failed lookup into false instead of an exception, so it ends
  // here like a missing file or a folder.
  if (!std::filesystem::is_regular_file(fileName_, error)) {
    ReaderLog().Debug("File is not exists for reading: {0}", fileName_);
    return;
  }
  try {
    reader_ = std::make_unique<LineReader>(fileName_);
  } catch (...) {
    ReaderLog().Error("An exception occured during stream opening: " + fileName_, std::current_exception());
  }
}

LocalFileReader::~LocalFileReader() { Close(); }

std::optional<std::string> LocalFileReader::ReadLine() { return reader_ ? reader_->ReadLine() : std::nullopt; }

std::optional<std::string_view> LocalFileReader::ReadLineView() {
  return reader_ ? reader_->ReadLineView() : std::nullopt;
}

std::optional<std::string> LocalFileReader::ReadToEnd() { return reader_ ? reader_->ReadToEnd() : std::nullopt; }

sys::Task<std::optional<std::string>> LocalFileReader::ReadToEndAsync() {
  return sys::Task<>::Run([this] { return ReadToEnd(); });
}

sys::Task<std::optional<std::string>> LocalFileReader::ReadLineAsync() {
  return sys::Task<>::Run([this] { return ReadLine(); });
}

void LocalFileReader::Close() {
  if (!reader_) return;
  // Moving the reader out first leaves this object closed even when closing throws, so a second
  // Close, such as the destructor's, returns at once.
  const std::unique_ptr<LineReader> reader = std::move(reader_);
  try {
    reader->Close();
  } catch (...) {
    ReaderLog().Error("unable to close file: {0}", fileName_, std::current_exception());
  }
}

}  // namespace TovelGames::Framework::Core::File
