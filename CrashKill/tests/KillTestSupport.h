#pragma once
// What the crash-kill tests share: the states their writers store (state n is its number and a body
// derived from it, of a size that varies with n so that kills land in writes of every length), and the
// names of the files a store leaves.

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Plovix::CrashKill {

inline std::string StateOf(std::int64_t version, std::size_t baseSize) {
  const std::size_t size = baseSize + static_cast<std::size_t>(version % 7) * (baseSize / 3 + 1);
  return std::to_string(version) + "|" + std::string(size, static_cast<char>('a' + version % 26));
}

// The number of a complete state, or none for anything else (a torn or foreign text).
inline std::optional<std::int64_t> VersionOf(std::string_view state, std::size_t baseSize) {
  const std::size_t bar = state.find('|');
  if (bar == std::string_view::npos) return std::nullopt;
  std::int64_t version = 0;
  const auto parsed = std::from_chars(state.data(), state.data() + bar, version);
  if (parsed.ec != std::errc() || parsed.ptr != state.data() + bar || version < 0) return std::nullopt;
  if (state != StateOf(version, baseSize)) return std::nullopt;
  return version;
}

// Sorted.
inline std::vector<std::string> FileNamesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace Plovix::CrashKill
