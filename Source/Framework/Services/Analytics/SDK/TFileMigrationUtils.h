#pragma once
// Reads a legacy buffer file from its end towards its start, handing each non-empty line (newest
// first) to a callback and recording where that line starts, so that the owner can cut the line it has
// just taken off the file (Shrink(Position())). An interrupted migration thus leaves the lines not yet
// taken. Raw text lines: decrypting them is the callback's business. One thread.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

enum class CaptureState {
  Accept = 0,   // the line was taken as an event
  Skip = 1,     // the line was passed over
  Decline = 2,  // stop reading
};

class TFileMigrationUtils {
 public:
  using OnCaptureLine = std::function<CaptureState(const std::string& line)>;

  static constexpr int BufferLength = 1024;

  // Opens the file for reading and writing when it exists.
  explicit TFileMigrationUtils(std::string fileName);
  TFileMigrationUtils(const TFileMigrationUtils&) = delete;
  TFileMigrationUtils& operator=(const TFileMigrationUtils&) = delete;
  ~TFileMigrationUtils();

  // Whether the file exists now.
  bool Exists() const;
  // The open file's length; 0 without one.
  std::int64_t FileLength();
  std::int64_t Position() const { return position_; }
  int TotalLineProcessed() const { return totalLineProcessed_; }
  int TotalValidEventProcessed() const { return totalValidEventProcessed_; }

  // True when every line was handed over (or the file is empty); false when the file was missing at
  // construction or now, a read failed, or the callback declined or threw.
  bool ReadAllLinesReverseSync(const OnCaptureLine& onCaptureLine);
  // Cuts the file at `length` and flushes it; errors are ignored.
  void Shrink(std::int64_t length);
  void Dispose();

  void LogDebug(std::string_view message) const;
  void LogWarning(std::string_view message) const;
  void LogError(std::string_view message, const std::exception_ptr& e) const;

 private:
  bool CaptureLineFromBuffer(const std::string& buffer, std::size_t offset, std::size_t length);

  std::string fileName_;
  // The open file; -1 when it did not exist at construction or after Dispose.
  int readWriteFileStream_ = -1;
  std::int64_t position_ = -1;
  OnCaptureLine onCaptureLine_;
  int totalLineProcessed_ = 0;
  int totalValidEventProcessed_ = 0;
  Core::Logging::Logger& logger_;
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK
