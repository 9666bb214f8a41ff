/*
 * Finds unused names for kept copies by probing the file system, and deletes such copies by
 * matching names in the file's folder.
 */
#include "Engine/Storage/AsideCopies.h"

#include <system_error>

namespace stavo {
namespace {

constexpr const char* kAsideSuffix = ".corrupt";

bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  // The link itself is looked at, so a dangling link also counts as a taken name.
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

}  // namespace

std::string FreeAsideSuffix(std::initializer_list<std::filesystem::path> files) {
  std::string suffix = kAsideSuffix;
  // Holds the suffix by reference, so each round tests the new one. With a.corrupt and b.corrupt.1
  // present, the set {a, b} gets ".corrupt.2".
  const auto taken = [&suffix, files] {
    for (const std::filesystem::path& file : files) {
      if (Exists(file.string() + suffix)) return true;
    }
    return false;
  };
  for (int number = 1; taken(); ++number) suffix = std::string(kAsideSuffix) + "." + std::to_string(number);
  return suffix;
}

void RemoveAsideCopies(const std::filesystem::path& file) {
  const std::string copy = file.filename().string() + kAsideSuffix;
  std::error_code error;
  for (auto entry = std::filesystem::directory_iterator(file.parent_path(), error);
       !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    // The dot keeps unrelated names out: "save.corrupt.1" goes, "save.corruption" stays.
    if (name == copy || name.starts_with(copy + ".")) {
      std::error_code ignored;
      std::filesystem::remove(entry->path(), ignored);
    }
  }
}

}  // namespace stavo
