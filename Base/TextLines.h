#pragma once
// Text split into lines as the class library reads a file's lines.

#include <string>
#include <string_view>
#include <vector>

namespace sys {

// Lines end at "\r\n", "\n" or "\r"; a final line ending adds no empty line.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace sys
