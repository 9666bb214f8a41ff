#pragma once
// Reads a UTF-8 text file line by line. A line ends at "\n", "\r\n" or "\r"; a byte-order mark at the
// start of the file is skipped. Failures throw std::system_error.

#include <optional>
#include <string>
#include <string_view>

#include "Source/Framework/Core/File/FileHandle.h"

namespace TovelGames::Framework::Core::File {

class LineReader {
 public:
  explicit LineReader(std::string path);

  // The next line without its end, or none at the end of the file.
  std::optional<std::string> ReadLine();
  // The same as a view into the reader's buffer, valid until the next read or Close.
  std::optional<std::string_view> ReadLineView();
  // The rest of the file as it is stored, or none when nothing is left.
  std::optional<std::string> ReadToEnd();
  void Close();

 private:
  // Reads more into the buffer; false at the end of the file.
  bool Fill();
  // Appends one read to the buffer; false at the end of the file.
  bool ReadChunk();

  FileHandle file_;
  std::string buffer_;
  std::size_t begin_ = 0;  // the first unread byte of buffer_
  // Most files read this way are a few hundred bytes: the buffer grows by a page until a read fills
  // it, and only then by a whole chunk, as growing it fills it with zeros that a short read cuts off.
  std::size_t readSize_ = 4 * 1024;
  bool atEnd_ = false;
  bool atStart_ = true;
};

}  // namespace TovelGames::Framework::Core::File
