/*
 * Holds what the cache files share: the folder, whether it has been made, and whether the
 * collector has completed a run. File passes this object to the CacheFile constructor, which calls
 * back into Initialize, so the folder is made with the first file and not when the state is built.
 * Both ways of running the collector draw their files from GarbageCollectorItems, which reads and
 * sets the run flag kept here; they differ in whether a frame passes between files.
 */
#include "Source/Framework/Core/Caching/CacheState.h"

#include <algorithm>
#include <filesystem>

#include "Base/Exception.h"
#include "Engine/Core/Application.h"
#include "Source/Framework/Core/Caching/CacheConsts.h"
#include "Source/Framework/Core/Caching/CacheFile.h"
#include "Source/Framework/Core/File/FileSystem.h"
#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Core::Caching {

namespace fs = std::filesystem;

namespace {

const Logging::Logger& CacheStateLog() {
  static const Logging::Logger& logger = Logging::Logger::Factory::Create<CacheState>();
  return logger;
}

// Absolute, without "." and ".." parts or a trailing separator.
std::string FullPath(const fs::path& path) {
  fs::path full = fs::absolute(path).lexically_normal();
  // Normalising keeps a trailing separator: "/x/a/../cache/" becomes "/x/cache/", whose file name
  // is empty, and its parent is "/x/cache". A bare root is left as it is.
  if (!full.has_filename() && full.has_parent_path() && full != full.root_path()) full = full.parent_path();
  return full.string();
}

}  // namespace

CacheState::CacheState() : CacheState(std::make_shared<Core::File::FileSystem>()) {}

CacheState::CacheState(std::shared_ptr<Core::File::IFileSystem> fileSystem) : fileSystem_(std::move(fileSystem)) {}

void CacheState::Initialize() {
  if (isInitialized_) return;
  const std::string path = GetCacheDirectoryPath();
  if (!fileSystem_->EnsureDirectoryExists(path)) {
    throw sys::InvalidOperationException("Could not initialize the cache directory: " + path);
  }
  // Set only after success, so a failed attempt is tried again by the next file.
  isInitialized_ = true;
  CacheStateLog().Debug("Cache initialization success.");
}

std::string CacheState::GetCacheDirectoryPath() const {
  return cacheDirectoryPath_ ? *cacheDirectoryPath_ : GetDefaultCacheDirectoryPath();
}

std::string CacheState::GetDefaultCacheDirectoryPath() {
  return FullPath(fs::path(stavo::Application::persistentDataPath()) / CacheConsts::PersistentPathFolderName);
}

void CacheState::SetCacheDirectoryPath(const std::string& value) {
  cacheDirectoryPath_ = FullPath(value);
  // The new folder may not exist yet. The collector's flag is kept, so changing the folder does
  // not allow another unforced run.
  isInitialized_ = false;
}

CacheFile CacheState::File(const std::string& name, CacheOptions cacheOptions) {
  return CacheFile(name, cacheOptions, *this);
}

void CacheState::DeleteAll() {
  const std::string path = GetCacheDirectoryPath();
  CacheStateLog().Debug("Deleting all cache files in: '{0}'", path);
  // The folder itself stays, so isInitialized_ remains true and existing file objects can go on
  // writing.
  fileSystem_->EmptyFolder(path);
}

void CacheState::RunGarbageCollector(bool force, std::optional<std::uint32_t> ttlOverride) {
  GarbageCollectorItems items = GetGarbageCollectorItems(force, ttlOverride);
  while (const std::optional<CacheGarbageCollectorItem> item = items.Next()) item->Execute();
}

stavo::Routine CacheState::RunGarbageCollectorInCoroutine(bool force, std::optional<std::uint32_t> ttlOverride) {
  GarbageCollectorItems items = GetGarbageCollectorItems(force, ttlOverride);
  while (const std::optional<CacheGarbageCollectorItem> item = items.Next()) {
    item->Execute();
    // Also waits after the last file, so the end of the list, which marks the run complete, is
    // reached one frame later.
    co_yield stavo::NextFrame{};
  }
}

GarbageCollectorItems CacheState::GetGarbageCollectorItems(bool force, std::optional<std::uint32_t> ttlOverride) {
  // Only an absent value is replaced; an explicit 0 is passed on as 0.
  return GarbageCollectorItems(*this, force, ttlOverride.value_or(CacheConsts::DefaultTTLInSeconds));
}

bool CacheState::IsCachePermanent(const std::string& filePath) {
  return fs::path(filePath).filename().string().ends_with(CacheConsts::PermanentCacheSuffix);
}

std::vector<std::string> CacheState::GetAllCacheFiles() const {
  std::vector<std::string> files;
  // With an error code, a missing folder gives an empty walk instead of an exception.
  std::error_code error;
  for (fs::directory_iterator entry(GetCacheDirectoryPath(), error), end; !error && entry != end;
       entry.increment(error)) {
    // Kept apart from the walk's own error, so an entry that cannot be examined is skipped without
    // ending the loop.
    std::error_code typeError;
    if (entry->is_regular_file(typeError) &&
        entry->path().filename().string().starts_with(CacheConsts::FileNamePrefix)) {
      files.push_back(entry->path().string());
    }
  }
  // Directory iteration has no defined order.
  std::sort(files.begin(), files.end());
  return files;
}

void CacheState::LogDebugAdhocOnly(std::string_view message) const { CacheStateLog().AdhocOnly().Debug(std::string(message)); }

}  // namespace TovelGames::Framework::Core::Caching
