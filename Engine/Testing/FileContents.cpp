/*
 * Writes and reads whole files in binary mode, so newlines are not translated and tests compare
 * the exact bytes; a write replaces earlier content.
 */
#include "Engine/Testing/FileContents.h"

#include <fstream>
#include <sstream>

namespace stavo::testing {

void WriteFile(const std::filesystem::path& file, const std::string& content) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream content;
  content << stream.rdbuf();
  return content.str();
}

}  // namespace stavo::testing
