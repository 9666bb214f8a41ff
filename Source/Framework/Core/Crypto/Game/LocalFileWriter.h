#pragma once
// The game's line writer: as the framework's, without the task form, and closing errors reach the
// caller.

#include <optional>
#include <string>
#include <string_view>

#include "Source/Framework/Core/File/LineWriter.h"

namespace Assets::Scripts::Framework::Util::File {

class LocalFileWriter {
 public:
  // Creates the file, or empties an existing one; throws std::system_error when that fails.
  explicit LocalFileWriter(std::string fileName);
  LocalFileWriter(const LocalFileWriter&) = delete;
  LocalFileWriter& operator=(const LocalFileWriter&) = delete;
  virtual ~LocalFileWriter() = default;

  // The line followed by "\n". Throws std::system_error; after Close sys::ObjectDisposedException.
  virtual void WriteLine(std::string_view line);
  // Throws std::system_error when closing fails.
  void Close();

 protected:
  const std::string& FileName() const { return fileName_; }

 private:
  std::string fileName_;
  std::optional<TovelGames::Framework::Core::File::LineWriter> writer_;
};

}  // namespace Assets::Scripts::Framework::Util::File
