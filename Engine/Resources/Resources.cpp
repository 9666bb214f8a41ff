#include "Engine/Resources/Resources.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <system_error>
#include <utility>

#include "Engine/Storage/DurableFile.h"

namespace stavo {

namespace {

constexpr std::array<std::string_view, 4> kSuffixes = {"", ".json", ".txt", ".bytes"};

// Relative, without ".." and without a NUL that the system calls would cut the name at.
bool StaysBelowRoot(const std::filesystem::path& name, std::string_view text) {
  if (text.empty() || text.find('\0') != std::string_view::npos) return false;
  if (name.has_root_name() || name.has_root_directory()) return false;
  return std::none_of(name.begin(), name.end(), [](const std::filesystem::path& part) { return part == ".."; });
}

bool IsInside(const std::filesystem::path& folder, const std::filesystem::path& path) {
  const auto [folderEnd, pathEnd] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return folderEnd == folder.end();
}

// Whether every folder of the relative path below the root is a folder itself rather than a link to one.
bool NoLinkAmongFolders(const std::filesystem::path& root, const std::filesystem::path& relative) {
  std::filesystem::path folder = root;
  for (auto part = relative.begin(); part != relative.end() && std::next(part) != relative.end(); ++part) {
    folder /= *part;
    std::error_code error;
    if (std::filesystem::symlink_status(folder, error).type() != std::filesystem::file_type::directory) return false;
  }
  return true;
}

// A file found a moment ago may be gone or unreadable by now: that is no content either.
template <class Read>
auto ReadOrNone(Read read) -> decltype(read()) {
  try {
    return read();
  } catch (const std::system_error&) {
    return std::nullopt;
  }
}

}  // namespace

Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {
  std::error_code error;
  std::filesystem::path resolved = std::filesystem::canonical(root_, error);
  if (!error) resolvedRoot_ = std::move(resolved);
}

std::optional<std::filesystem::path> Resources::Find(std::string_view name) const {
  const std::filesystem::path relative(name);
  if (!StaysBelowRoot(relative, name)) return std::nullopt;
  std::error_code error;
  const std::filesystem::path root = resolvedRoot_ ? *resolvedRoot_ : std::filesystem::canonical(root_, error);
  if (error) return std::nullopt;
  for (std::string_view suffix : kSuffixes) {
    std::filesystem::path candidate = root / relative;
    candidate += suffix;
    // A plain file reached through plain folders lies below the root as named, which a few status
    // calls show without resolving the whole path.
    const std::filesystem::file_type type = std::filesystem::symlink_status(candidate, error).type();
    if (type == std::filesystem::file_type::regular && NoLinkAmongFolders(root, relative)) return candidate;
    // Only a link needs its target's status: anything else (nothing at all, most often, as a name is
    // tried with each suffix) has the one status already read.
    if (type != std::filesystem::file_type::symlink && type != std::filesystem::file_type::regular) continue;
    if (!std::filesystem::is_regular_file(candidate, error)) continue;
    // A symbolic link may lead anywhere; only what really lies below the root counts.
    std::filesystem::path target = std::filesystem::canonical(candidate, error);
    if (!error && IsInside(root, target)) return target;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view name) const {
  const auto file = Find(name);
  return file ? ReadOrNone([&] { return ReadFileIfExists(*file); }) : std::nullopt;
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view name) const {
  const auto file = Find(name);
  return file ? ReadOrNone([&] { return ReadBytesIfExists(*file); }) : std::nullopt;
}

bool Resources::Exists(std::string_view name) const { return Find(name).has_value(); }

}  // namespace stavo
