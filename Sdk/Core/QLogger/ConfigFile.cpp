/*
 * Loads a configuration from a file on disk and reports each failure as an error code rather than
 * as an exception. LoadFromFile checks the path, reads the whole file, reports the read to a
 * storage profiler and passes the lines on to Load, which does the parsing. The profiler is looked
 * up by name at run time, so a program without one skips that step.
 */
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "Base/TextLines.h"
#include "Sdk/Core/QLogger/Config.h"
#include "Sdk/Core/QLogger/QLoggerReflectionHelper.h"

namespace Qalvi::Core::QLogger {

namespace {

std::vector<std::string> ReadAllLines(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::system_error(std::make_error_code(std::errc::io_error), path.string());
  // The parentheses around the first iterator keep the compiler from taking this line as a
  // function declaration.
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) throw std::system_error(std::make_error_code(std::errc::io_error), path.string());
  return sys::SplitLines(text);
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
    // The size is queried only here, so it costs nothing when no profiler is active. A throwing
    // size query ends in LoadFromFile's catch.
    registerInput(path.string(), static_cast<std::uint64_t>(std::filesystem::file_size(path)));
  }
}

}  // namespace

LoadConfigResult Config::LoadFromFile(const std::filesystem::path& path) {
  std::error_code error;
  // With an error code, exists does not throw: a path whose status cannot be read also counts as
  // NotFound.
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
