/*
 * Turns an asset path into an in-memory stream, checking the path first so that the engine is
 * asked only for paths that stay below the asset root.
 */
#include "Sdk/Localization/Translation/StavoQLocAssetLoader.h"

#include <filesystem>
#include <sstream>

#include "Engine/Host/Engine.h"

namespace Qalvi::Content::QLocalization {

namespace {

bool StaysBelowTheRoot(const std::string& path) {
  const std::filesystem::path relative(path);
  // The root test adds paths such as "C:x" on Windows, which have a root yet are not absolute.
  if (path.empty() || relative.is_absolute() || relative.has_root_path()) return false;
  for (const auto& part : relative) {
    // Whole components are compared: "a/../b" is refused, "a..b" passes.
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

StreamResult StavoQLocAssetLoader::FindResource(const std::string& path) {
  std::optional<std::vector<std::uint8_t>> bytes;
  if (StaysBelowTheRoot(path)) bytes = stavo::Engine::Current().GetResources().LoadBytes(path);
  if (!bytes) return StreamResult(Core::Util::LoadError::NotFound, "Could not find Stavo asset at: " + path);
  return StreamResult(std::make_shared<std::istringstream>(std::string(bytes->begin(), bytes->end())));
}

}  // namespace Qalvi::Content::QLocalization
