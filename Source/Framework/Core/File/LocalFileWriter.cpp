/*
 * Hands lines to a line writer held in an optional that is empty once closed. WriteLine then
 * throws, while another Close returns at once. The destructor closes too, so an explicit Close is
 * not required.
 */
#include "Source/Framework/Core/File/LocalFileWriter.h"

#include "Base/Exception.h"
#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Core::File {

namespace {

const Logging::Logger& WriterLog() {
  static const Logging::Logger& logger = Logging::Logger::Factory::Create<LocalFileWriter>();
  return logger;
}

}  // namespace

LocalFileWriter::LocalFileWriter(std::string fileName) : fileName_(std::move(fileName)) { writer_.emplace(fileName_); }

LocalFileWriter::~LocalFileWriter() { Close(); }

void LocalFileWriter::WriteLine(std::string_view line) {
  if (!writer_) throw sys::ObjectDisposedException("Cannot write to a closed file: " + fileName_);
  writer_->WriteLine(line);
}

sys::Task<> LocalFileWriter::WriteLineAsync(std::string line) {
  // The task owns its copy of the text, so the caller's string may go away before the write
  // happens.
  return sys::Task<>::Run([this, line = std::move(line)] { WriteLine(line); });
}

void LocalFileWriter::Close() {
  if (!writer_) return;
  std::optional<LineWriter> writer = std::move(writer_);
  // A moved-from optional still holds a value, so without this reset the writer would not count as
  // closed.
  writer_.reset();
  try {
    writer->Close();
  } catch (...) {
    WriterLog().Error("unable to close file: {0}", fileName_, std::current_exception());
  }
}

}  // namespace TovelGames::Framework::Core::File
