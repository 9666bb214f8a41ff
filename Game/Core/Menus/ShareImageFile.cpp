/*
 * Writes the new image first and then sweeps the folder for older ones, so a failed write throws
 * before anything is removed. The sweep knows an image by its name alone, and deleting all of them
 * is the same sweep with nothing kept.
 */
#include "Game/Core/Menus/ShareImageFile.h"

#include <string>
#include <string_view>
#include <system_error>

#include "Base/DateTime.h"
#include "Engine/Core/Application.h"
#include "Engine/Storage/DurableFile.h"

namespace Plovix::Shell::MenuSystem {
namespace {

constexpr std::string_view kPrefix = "screenshot-";
constexpr std::string_view kExtension = ".png";

std::filesystem::path Folder() { return stavo::Application::persistentDataPath(); }

bool IsShareImage(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  // Both ends must match, so the folder's other files stay.
  return name.starts_with(kPrefix) && name.ends_with(kExtension);
}

// Every share image but `kept`.
void RemoveShareImagesExcept(const std::filesystem::path& kept) {
  std::error_code error;
  for (auto entry = std::filesystem::directory_iterator(Folder(), error);
       !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    if (entry->path() == kept || !IsShareImage(entry->path())) continue;
    // A file that cannot be removed is skipped and the sweep goes on.
    std::error_code ignored;
    std::filesystem::remove(entry->path(), ignored);
  }
}

}  // namespace

std::filesystem::path ShareImageFile::Write(std::span<const std::uint8_t> png) {
  const std::filesystem::path path =
      Folder() / (std::string(kPrefix) + sys::DateTime::Now().ToString("yyyyMMddHHmmss") + std::string(kExtension));
  stavo::ReplaceFileAtomically(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
  RemoveShareImagesExcept(path);
  return path;
}

// An empty path equals no entry, so no image is spared.
void ShareImageFile::DeleteAll() { RemoveShareImagesExcept({}); }

}  // namespace Plovix::Shell::MenuSystem
