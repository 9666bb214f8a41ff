#pragma once
// The legacy buffers' queue file: an encrypted line file in the persistent-data folder, one event's
// JSON per line, oldest first. A write replaces the whole file atomically (a private temporary file in
// the same folder, flushed, renamed over it), so a crash leaves the old or the new queue, never a torn
// one. A line that does not decrypt or parse is dropped with an Error log; the lines around it are kept.

#include <string>
#include <string_view>
#include <vector>

#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Analytics/SDK/Event.h"
#include "Source/Framework/Services/Analytics/SDK/Libraries/AnalyticsCipher.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

class BufferFile {
 public:
  // The persistent-data folder + "/" + `fileName`.
  static std::string PathFor(std::string_view fileName);

  explicit BufferFile(std::string path,
                      const Libraries::AnalyticsCipher& cipher = Libraries::AnalyticsCipher::Default());

  const std::string& Path() const { return path_; }

  // The queue, oldest first; empty for a missing file. Throws std::system_error when the file exists
  // but cannot be read.
  std::vector<Event> Read() const;
  // The lines in order, each decrypted, without parsing them; empty for a missing file; a line that
  // does not decrypt is dropped with an Error log. Throws std::system_error as Read does.
  std::vector<std::string> ReadLines() const;
  // Replaces the file with these events. Throws std::system_error when the file cannot be written
  // (the previous file then stays).
  void Write(const std::vector<Event>& events) const;
  // The one line an event has in the file (the encrypted JSON).
  std::string EncryptLine(const Event& ev) const;
  // The event of one line; sys::FormatException (or a cipher error) for a line that is not one.
  Event DecryptLine(std::string_view line) const;

 private:
  std::string path_;
  Libraries::AnalyticsCipher cipher_;
  Core::Logging::Logger& logger_;
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK
