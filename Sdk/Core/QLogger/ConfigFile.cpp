#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "Sdk/Core/QLogger/Config.h"
#include "Sdk/Core/QLogger/QLoggerReflectionHelper.h"

namespace Qalvi::Core::QLogger {

namespace {

// Lines end at "\r\n", "\n" or "\r"; a final line ending adds no empty line.
std::vector<std::string> ReadAllLines(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::system_error(std::make_error_code(std::errc::io_error), path.string());
  std::vector<std::string> lines;
  std::string line;
  bool pending = false;
  for (char c; file.get(c);) {
    if (c == '\n' || c == '\r') {
      if (c == '\r' && file.peek() == '\n') file.get();
      lines.push_back(std::move(line));
      line.clear();
      pending = false;
    } else {
      line += c;
      pending = true;
    }
  }
  if (file.bad()) throw std::system_error(std::make_error_code(std::errc::io_error), path.string());
  if (pending) lines.push_back(std::move(line));
  return lines;
}

void ReportToStorageProfiler(const std::filesystem::path& path) {
  std::function<bool()> isEnabled;
  if (!QLoggerReflectionHelper::TryResolveStaticMethod(QLoggerReflectionHelper::kStorageProfiler, "get_IsEnabled",
                                                       isEnabled) ||
      !isEnabled()) {
    return;
  }
  std::function<void(const std::string&, std::uint64_t)> registerInput;
  if (QLoggerReflectionHelper::TryResolveStaticMethod(QLoggerReflectionHelper::kStorageProfiler,
                                                      "RegisterStorageInputTransfer", registerInput)) {
    registerInput(path.string(), static_cast<std::uint64_t>(std::filesystem::file_size(path)));
  }
}

}  // namespace

LoadConfigResult Config::LoadFromFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return {false, QLoggerLoadError::NotFound, nullptr};
  try {
    // A folder opens as a stream on this platform but is no file to read.
    if (!std::filesystem::is_regular_file(path)) return {false, QLoggerLoadError::Unknown, nullptr};
    const std::vector<std::string> lines = ReadAllLines(path);
    ReportToStorageProfiler(path);
    return Load(lines);
  } catch (...) {
    return {false, QLoggerLoadError::Unknown, nullptr};
  }
}

}  // namespace Qalvi::Core::QLogger
