#pragma once
// Whole-file reads and crash-safe replacement of a file. Failures throw std::system_error.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stavo {

// None when the file does not exist.
std::optional<std::string> ReadFileIfExists(const std::filesystem::path& file);
std::optional<std::vector<std::uint8_t>> ReadBytesIfExists(const std::filesystem::path& file);

// Writes `content` to a new temporary file (mode 0600) in the target's folder and renames it over
// the target, so the target holds either its old or its new content, never a torn one. No fsync.
void ReplaceFileAtomically(const std::filesystem::path& file, std::string_view content);

// Removes the temporary files a process killed during ReplaceFileAtomically left next to `file`.
// Never throws.
void RemoveLeftoverTemporaryFiles(const std::filesystem::path& file);

// Flushes the file and its folder entry to the device.
void SyncFileAndFolder(const std::filesystem::path& file);

// Renames `from` over `to`, then flushes the renamed file and its folder entry to the device, so the
// rename outlasts a power loss.
void RenameDurably(const std::filesystem::path& from, const std::filesystem::path& to);
// The same for a file the caller flushed before the rename: the folder entry is all the device lacks.
void RenameFlushedDurably(const std::filesystem::path& from, const std::filesystem::path& to);

struct Renaming {
  std::filesystem::path from;
  std::filesystem::path to;
};
// Two renames of flushed files within one folder, in this order, then one flush of the folder. The
// renames reach the device together or not, or a power loss keeps either without the other: the
// reader must complete whichever is missing.
void RenameFlushedPairDurably(const Renaming& first, const Renaming& second);

}  // namespace stavo
