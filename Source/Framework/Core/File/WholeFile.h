#pragma once
// Whole-file reads and in-place writes. Failures throw std::system_error naming the path.

#include <string>
#include <string_view>

namespace TovelGames::Framework::Core::File {

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

std::string ReadWholeFile(const std::string& path);
// The content as text: a leading byte-order mark is dropped.
std::string ReadWholeTextFile(const std::string& path);

// Creates the file or replaces its content.
void WriteWholeFile(const std::string& path, std::string_view bytes);

}  // namespace TovelGames::Framework::Core::File
