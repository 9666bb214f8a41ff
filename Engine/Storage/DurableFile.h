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

// Flushes only the file's folder entry: what a rename over `file` needs when the renamed file was
// flushed before the rename.
void SyncFolderOf(const std::filesystem::path& file);

}  // namespace stavo
