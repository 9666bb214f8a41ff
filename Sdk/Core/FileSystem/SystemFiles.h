#pragma once
// Whole-file operations on the device's files, shared by FileSystem and FileUtil. Nothing here
// reports to the storage profiler; the callers do.

#include <cstdint>
#include <string>
#include <vector>

namespace Qalvi::Core::Util::SystemFiles {

std::string ReadAll(const std::string& path);
void WriteAll(const std::string& path, const char* data, std::size_t size);
// Twice the UTF-16 length: what the profiler counts for text.
std::uint64_t TextTransferSize(const std::string& text);

}  // namespace Qalvi::Core::Util::SystemFiles
