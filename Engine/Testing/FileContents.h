#pragma once
// Whole-file reads and writes for setting up and checking tests.

#include <filesystem>
#include <string>

namespace stavo::testing {

// Creates the parent folders as needed.
void WriteFile(const std::filesystem::path& file, const std::string& content);
// Empty for a missing file.
std::string ReadFile(const std::filesystem::path& file);

}  // namespace stavo::testing
