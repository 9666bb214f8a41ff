/*
 * Wraps the framework's LineWriter in an optional; an empty one marks the writer as closed.
 */
#include "Source/Framework/Core/Crypto/Game/LocalFileWriter.h"

#include "Base/Exception.h"

namespace Assets::Scripts::Framework::Util::File {

LocalFileWriter::LocalFileWriter(std::string fileName) : fileName_(std::move(fileName)) { writer_.emplace(fileName_); }

void LocalFileWriter::WriteLine(std::string_view line) {
  if (!writer_) throw sys::ObjectDisposedException("Cannot write to a closed file: " + fileName_);
  writer_->WriteLine(line);
}

void LocalFileWriter::Close() {
  if (!writer_) return;
  // Moving out leaves the optional engaged, hence the reset. It comes before Close, so a failed
  // close is not tried again.
  auto writer = std::move(writer_);
  writer_.reset();
  writer->Close();
}

}  // namespace Assets::Scripts::Framework::Util::File
