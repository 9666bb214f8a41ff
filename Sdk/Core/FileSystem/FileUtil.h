#pragma once
// Whole-file helpers on the device's files, reported to the storage profiler, and a recursive walk.

#include <cstdint>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "Sdk/Core/Results/Result.h"

namespace Qalvi::Core::Util {

class FileUtil {
 public:
  static std::vector<std::uint8_t> ReadAllBytes(const std::string& path);
  static void WriteAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

  // Calls `action` for every file below the folder whose full path matches `pattern` (every file when
  // none), with "/" for every "\": a folder's files before its subfolders'. The first unsuccessful
  // result of a subfolder ends the walk; an error while listing or in `action` gives the error result
  // "Could not recurse files." carrying it.
  static Result<> RecurseFiles(const std::string& folderPath, const std::regex* pattern,
                               const std::function<void(const std::string& path)>& action);
};

}  // namespace Qalvi::Core::Util
