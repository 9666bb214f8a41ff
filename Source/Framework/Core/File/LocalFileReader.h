#pragma once
// One UTF-8 text file read line by line. A missing file, or one that cannot be opened (logged), leaves
// the reader without a file: every read then gives none.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Base/Tasks/Task.h"
#include "Source/Framework/Core/File/LineReader.h"

namespace TovelGames::Framework::Core::File {

class LocalFileReader {
 public:
  explicit LocalFileReader(std::string fileName);
  LocalFileReader(const LocalFileReader&) = delete;
  LocalFileReader& operator=(const LocalFileReader&) = delete;
  virtual ~LocalFileReader();

  bool IsAvailable() const { return reader_ != nullptr; }
  // The next line, or none without a file or at the end. Read errors throw std::system_error.
  virtual std::optional<std::string> ReadLine();
  // The rest of the file, or none without a file or at the end.
  virtual std::optional<std::string> ReadToEnd();
  // ReadToEnd and ReadLine on a worker thread (as a subclass defines them); the reader must outlive the
  // task and not be used meanwhile.
  virtual sys::Task<std::optional<std::string>> ReadToEndAsync();
  virtual sys::Task<std::optional<std::string>> ReadLineAsync();
  // Closing errors are logged, not raised.
  void Close();

 protected:
  const std::string& FileName() const { return fileName_; }
  // The next line as a view into the reader's buffer, valid until the next read; none as ReadLine.
  std::optional<std::string_view> ReadLineView();

 private:
  std::string fileName_;
  std::unique_ptr<LineReader> reader_;
};

}  // namespace TovelGames::Framework::Core::File
