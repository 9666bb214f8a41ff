/*
 * Finds font files by name in the system's and the user's font folders and remembers each answer.
 * FindFontFile searches the disk only for a name it has not seen; FontFolderList names the same
 * folders for error messages.
 */
#include "Engine/UI/Fonts/FontFiles.h"

#include <cstdlib>
#include <map>
#include <system_error>
#include <vector>

namespace stavo {
namespace {

std::vector<std::filesystem::path> FontFolders() {
  std::vector<std::filesystem::path> folders{"/usr/share/fonts", "/usr/local/share/fonts"};
  // Without a usable HOME only the system folders are searched.
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    folders.push_back(std::filesystem::path(home) / ".local/share/fonts");
    folders.push_back(std::filesystem::path(home) / ".fonts");
  }
  return folders;
}

std::optional<std::filesystem::path> SearchFolders(std::string_view fileName) {
  // Folder order decides between files of the same name: a system copy wins over one in the user's
  // home.
  for (const std::filesystem::path& folder : FontFolders()) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) continue;
    const auto options = std::filesystem::directory_options::skip_permission_denied;
    // The error code overloads keep file system errors from throwing; a failed step ends this
    // folder and the search goes on with the next.
    for (auto entry = std::filesystem::recursive_directory_iterator(folder, options, error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
      if (entry->path().filename() == fileName && entry->is_regular_file(error)) return entry->path();
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> FindFontFile(std::string_view fileName) {
  // Misses are stored too, so a font installed while the process runs is not found if its name was
  // already looked up.
  static std::map<std::string, std::optional<std::filesystem::path>, std::less<>> found;
  if (const auto known = found.find(fileName); known != found.end()) return known->second;
  return found.emplace(std::string(fileName), SearchFolders(fileName)).first->second;
}

std::string FontFolderList() {
  std::string list;
  for (const std::filesystem::path& folder : FontFolders()) list += (list.empty() ? "" : ", ") + folder.string();
  return list;
}

}  // namespace stavo
