/*
 * Passes each line and its newline to one file handle in a single write call, with no buffer of
 * its own.
 */
#include "Source/Framework/Core/File/LineWriter.h"

#include <fcntl.h>

#include <utility>

namespace TovelGames::Framework::Core::File {

LineWriter::LineWriter(std::string path) : file_(std::move(path), O_WRONLY | O_CREAT | O_TRUNC) {}

void LineWriter::WriteLine(std::string_view line) { file_.Write(line, "\n"); }

void LineWriter::Close() { file_.Close(); }

}  // namespace TovelGames::Framework::Core::File
