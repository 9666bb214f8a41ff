#pragma once
// One UTF-8 text file written line by line, each line handed to the system at once.

#include <optional>
#include <string>
#include <string_view>

#include "Base/Tasks/Task.h"
#include "Source/Framework/Core/File/LineWriter.h"

namespace TovelGames::Framework::Core::File {

class LocalFileWriter {
 public:
  // Creates the file, or empties an existing one; throws std::system_error when that fails.
  explicit LocalFileWriter(std::string fileName);
  LocalFileWriter(const LocalFileWriter&) = delete;
  LocalFileWriter& operator=(const LocalFileWriter&) = delete;
  virtual ~LocalFileWriter();

  // The line followed by "\n". Throws std::system_error; after Close sys::ObjectDisposedException.
  virtual void WriteLine(std::string_view line);
  // WriteLine on a worker thread (as a subclass defines it); the writer must outlive the task and not be
  // used meanwhile.
  virtual sys::Task<> WriteLineAsync(std::string line);
  // Closing errors are logged, not raised.
  void Close();

 protected:
  const std::string& FileName() const { return fileName_; }

 private:
  std::string fileName_;
  std::optional<LineWriter> writer_;
};

}  // namespace TovelGames::Framework::Core::File
