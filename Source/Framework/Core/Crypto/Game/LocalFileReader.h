#pragma once
// The game's line reader: unlike the framework's, it creates a missing file and lets every error
// through to the caller.

#include <optional>
#include <string>

#include "Source/Framework/Core/File/LineReader.h"

namespace Assets::Scripts::Framework::Util::File {

class LocalFileReader {
 public:
  // Creates an empty file when none exists, then opens it; throws std::system_error when either fails.
  explicit LocalFileReader(std::string fileName);
  LocalFileReader(const LocalFileReader&) = delete;
  LocalFileReader& operator=(const LocalFileReader&) = delete;
  virtual ~LocalFileReader() = default;

  bool IsAvailable() const { return reader_.has_value(); }
  // The next line, or none after Close or at the end.
  virtual std::optional<std::string> ReadLine();
  // The rest of the file as stored, or none after Close or at the end.
  virtual std::optional<std::string> ReadToEnd();
  // Throws std::system_error when closing fails.
  void Close();

 protected:
  const std::string& FileName() const { return fileName_; }

 private:
  std::string fileName_;
  std::optional<TovelGames::Framework::Core::File::LineReader> reader_;
};

}  // namespace Assets::Scripts::Framework::Util::File
