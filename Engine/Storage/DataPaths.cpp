/*
 * Works out the application's folders from environment variables, falling back to the XDG data
 * folder and the temporary folder. Each path is tidied, and the persistent and temporary folders
 * are then created, while the data path is only tidied.
 */
#include "Engine/Storage/DataPaths.h"

#include <cstdlib>
#include <optional>
#include <pwd.h>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "Base/Exception.h"

namespace stavo {

namespace {

std::optional<std::filesystem::path> Variable(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to nothing counts as unset, so the fallbacks apply.
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::filesystem::path(value);
}

// Asks the password database only when HOME gives nothing. The found entry points into the local
// buffer, so its folder must be turned into a path before returning.
std::filesystem::path HomeFolder() {
  if (auto home = Variable("HOME")) return *home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr && *found->pw_dir != '\0') {
    return found->pw_dir;
  }
  throw sys::InvalidOperationException("Cannot find the home folder: HOME is not set.");
}

// XDG ignores relative values.
std::filesystem::path XdgDataHome() {
  if (auto data = Variable("XDG_DATA_HOME"); data && data->is_absolute()) return *data;
  return HomeFolder() / ".local" / "share";
}

// Absolute, normalised and without a trailing separator.
std::filesystem::path Tidy(const std::filesystem::path& path) {
  if (path.empty()) return path;
  std::filesystem::path tidy = std::filesystem::absolute(path).lexically_normal();
  // "/data/game/" has no file name after its last separator, so its parent "/data/game" is taken.
  // The root "/" has no relative part and stays as it is.
  if (!tidy.has_filename() && tidy.has_relative_path()) tidy = tidy.parent_path();
  return tidy;
}

std::filesystem::path Created(const std::filesystem::path& path) {
  std::filesystem::path folder = Tidy(path);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw sys::InvalidOperationException("Cannot create the folder '" + folder.string() + "': " + error.message());
  return folder;
}

}  // namespace

DataPaths DataPaths::FromEnvironment(std::string_view company, std::string_view product,
                                     std::filesystem::path dataPath) {
  const std::filesystem::path owner = std::filesystem::path(company) / product;
  // An override is used whole, without company or product added; a relative one is resolved
  // against the current folder by Tidy.
  std::optional<std::filesystem::path> persistent = Variable("STAVO_DATA_DIR");
  if (!persistent) persistent = XdgDataHome() / owner;
  std::optional<std::filesystem::path> temporary = Variable("STAVO_TEMP_DIR");
  // Per user: a folder another user made first under the shared temporary folder cannot be used.
  if (!temporary) {
    // Company "Acme", user 1000 and product "Game" give "/tmp/Acme-1000/Game" when TMPDIR is
    // unset.
    const std::string perUser = std::string(company) + "-" + std::to_string(::getuid());
    temporary = Variable("TMPDIR").value_or("/tmp") / perUser / product;
  }
  return DataPaths{Created(*persistent), Created(*temporary), Tidy(dataPath)};
}

}  // namespace stavo
