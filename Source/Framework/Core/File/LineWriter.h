#pragma once
// Writes a UTF-8 text file line by line, each line handed to the system as soon as it is written, so
// a crash loses at most the line being written. Failures throw std::system_error.

#include <string>
#include <string_view>

#include "Source/Framework/Core/File/FileHandle.h"

namespace TovelGames::Framework::Core::File {

class LineWriter {
 public:
  // Creates the file, or empties an existing one.
  explicit LineWriter(std::string path);

  // The line followed by "\n".
  void WriteLine(std::string_view line);
  void Close();

 private:
  FileHandle file_;
};

}  // namespace TovelGames::Framework::Core::File
