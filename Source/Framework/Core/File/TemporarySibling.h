#pragma once
// The temporary file of an atomic write: created private (mode 0600) in the target's own folder, so
// the final rename never crosses file systems and nobody else can read the content on its way.
// Failures throw std::system_error.

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "Source/Framework/Core/File/FileHandle.h"

namespace TovelGames::Framework::Core::File {

class TemporarySibling {
 public:
  explicit TemporarySibling(std::string target);
  TemporarySibling(const TemporarySibling&) = delete;
  TemporarySibling& operator=(const TemporarySibling&) = delete;
  // Removes the file unless it became the target.
  ~TemporarySibling();

  const std::string& Path() const { return path_; }

  // Writes the content and flushes it to the device.
  void Write(std::string_view bytes);
  // Renames the file over the target, then flushes the folder entry (best effort: the rename is done).
  void RenameOverTarget();
  // Removes the file now; the error when that fails.
  std::error_code Remove();

  // Removes what writers that died before their rename left next to `target`. Files of live
  // processes stay, so concurrent writers are not disturbed. Never throws.
  static void RemoveLeftovers(const std::string& target);

 private:
  std::string target_;
  std::string path_;
  std::optional<FileHandle> file_;
  bool gone_ = false;
};

}  // namespace TovelGames::Framework::Core::File
