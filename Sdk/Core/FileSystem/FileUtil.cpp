/*
 * Reads and writes whole files through SystemFiles, reporting sizes to StorageProfiler, and walks
 * folder trees. The walk calls itself for each subfolder and turns exceptions into an error
 * result, whereas the read and write helpers let them through.
 */
#include "Sdk/Core/FileSystem/FileUtil.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "Sdk/Core/FileSystem/SystemFiles.h"
#include "Sdk/Core/Storage/Profiling/StorageProfiler.h"

namespace Qalvi::Core::Util {

namespace {

namespace fs = std::filesystem;
using Storage::Profiling::StorageProfiler;

}  // namespace

std::vector<std::uint8_t> FileUtil::ReadAllBytes(const std::string& path) {
  const std::string contents = SystemFiles::ReadAll(path);
  StorageProfiler::RegisterStorageInputTransfer(path, contents.size());
  return {contents.begin(), contents.end()};
}

void FileUtil::WriteAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  SystemFiles::WriteAll(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
  StorageProfiler::RegisterStorageOutputTransfer(path, bytes.size());
}

Result<> FileUtil::RecurseFiles(const std::string& folderPath, const std::regex* pattern,
                                const std::function<void(const std::string& path)>& action) {
  try {
    // The listing is completed before any action runs, so an action may add or delete files in
    // this folder without disturbing the iteration.
    std::vector<std::string> files;
    std::vector<std::string> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(folderPath)) {
      const std::string path = (fs::path(folderPath) / entry.path().filename()).string();
      (entry.is_directory() ? folders : files).push_back(path);
    }
    for (const std::string& file : files) {
      // Searches anywhere in the path, folder names included, and before backslashes are replaced.
      if (pattern && !std::regex_search(file, *pattern)) continue;
      std::string forward = file;
      std::replace(forward.begin(), forward.end(), '\\', '/');
      action(forward);
    }
    for (const std::string& folder : folders) {
      Result<> result = RecurseFiles(folder, pattern, action);
      // Passed up unchanged, so a deep failure is not wrapped again at each level. Actions already
      // run are not undone.
      if (!result.IsSuccessful()) return result;
    }
    return Result<>::Success();
  } catch (...) {
    return Result<>::Error(sys::Object("Could not recurse files."), std::nullopt, nullptr, std::current_exception());
  }
}

}  // namespace Qalvi::Core::Util
