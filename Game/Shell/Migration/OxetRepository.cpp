/*
 * Fills three lists once, in the constructor, and answers each query by a linear search through
 * them. Names and versions are parallel lists joined by position, and both registered flags name
 * the whole package list as their owners. Nothing writes to the lists after construction.
 */
#include "Game/Shell/Migration/OxetRepository.h"

#include <algorithm>
#include <cctype>

#include <curl/curlver.h>
#include <nlohmann/json.hpp>
#include <openssl/opensslv.h>
#include <sqlite3.h>
#include <zlib.h>

namespace Plovix::Shell {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  // std::tolower is undefined for negative values other than EOF, so each char is passed as
  // unsigned char.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// The library defines its version as three numbers, so 3, 11 and 2 are joined to "3.11.2".
std::string JsonVersion() {
  return std::to_string(NLOHMANN_JSON_VERSION_MAJOR) + "." + std::to_string(NLOHMANN_JSON_VERSION_MINOR) + "." +
         std::to_string(NLOHMANN_JSON_VERSION_PATCH);
}

}  // namespace

const OxetRepository& OxetRepository::Instance() {
  // Built on the first call; concurrent first calls wait until that one construction has finished.
  static const OxetRepository instance;
  return instance;
}

// The libraries this build compiles against, with the versions of their headers.
OxetRepository::OxetRepository()
    : packages_{"curl/libcurl", "madler/zlib", "nlohmann/json", "openssl/openssl", "sqlite/sqlite3"},
      versions_{LIBCURL_VERSION, ZLIB_VERSION, JsonVersion(), OPENSSL_FULL_VERSION_STR, SQLITE_VERSION} {
  std::vector<std::string> defines;
#ifdef NDEBUG
  defines.emplace_back("NDEBUG");
#endif
  // Registered even when the list is empty, so a lookup of "define" succeeds in builds without
  // NDEBUG too.
  flags_.push_back(std::make_shared<DefineFlag>(packages_, std::move(defines)));
  flags_.push_back(std::make_shared<ReferenceFlag>(
      packages_, std::vector<std::string>{"libcurl.so", "libz.so", "libcrypto.so", "libssl.so", "libsqlite3.so"}));
}

bool OxetRepository::IsInstalled(std::string_view name) const {
  return std::find(packages_.begin(), packages_.end(), Lower(name)) != packages_.end();
}

std::optional<std::string> OxetRepository::GetVersion(std::string_view name) const {
  const auto found = std::find(packages_.begin(), packages_.end(), Lower(name));
  if (found == packages_.end()) return std::nullopt;
  // The position in packages_ is the index here: "madler/zlib" at 1 gives ZLIB_VERSION. A package
  // added to one list needs its version at the same place in the other.
  return versions_[static_cast<std::size_t>(found - packages_.begin())];
}

std::map<std::string, std::string> OxetRepository::GetPackageVersionMap() const {
  std::map<std::string, std::string> map;
  for (std::size_t i = 0; i < packages_.size(); ++i) map.emplace(packages_[i], versions_[i]);
  return map;
}

std::shared_ptr<const CompilerFlagBase> OxetRepository::GetCompilerFlagInfo(std::string_view flag) const {
  const auto found = std::find_if(flags_.begin(), flags_.end(), [&](const auto& info) { return info->Flag() == flag; });
  return found == flags_.end() ? nullptr : *found;
}

}  // namespace Plovix::Shell
