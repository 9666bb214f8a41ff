#pragma once
// The file cache of one process: its folder, whether it was made and whether the collector ran, and
// the file system all cache files go through. Cache is the process's instance behind a static facade;
// tests construct their own. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Routines/Routine.h"
#include "Source/Framework/Core/Caching/CacheOptions.h"
#include "Source/Framework/Core/Caching/GarbageCollectorItems.h"
#include "Source/Framework/Core/File/IFileSystem.h"

namespace TovelGames::Framework::Core::Caching {

class CacheFile;

class CacheState {
 public:
  // Over a FileSystem.
  CacheState();
  explicit CacheState(std::shared_ptr<Core::File::IFileSystem> fileSystem);
  CacheState(const CacheState&) = delete;
  CacheState& operator=(const CacheState&) = delete;

  // Makes the folder once (until the folder changes). Throws sys::InvalidOperationException when it
  // cannot be made, and the error of EnsureDirectoryExists when a file is in its way.
  void Initialize();
  // The chosen folder, else the default one.
  std::string GetCacheDirectoryPath() const;
  // "TCache" in the engine's persistent-data folder.
  static std::string GetDefaultCacheDirectoryPath();
  // Takes the full form of the path; the cache initialises again on its next use.
  void SetCacheDirectoryPath(const std::string& value);
  // A file of this cache; see CacheFile for the name's rules.
  CacheFile File(const std::string& name, CacheOptions cacheOptions = CacheOptions::Default);
  const std::shared_ptr<Core::File::IFileSystem>& GetDefaultFileSystem() const { return fileSystem_; }
  // Deletes every file and folder in the cache folder, permanent files too; the folder stays.
  void DeleteAll();

  // The whole collector at once. An absent time-to-live means three days.
  void RunGarbageCollector(bool force = false, std::optional<std::uint32_t> ttlOverride = std::nullopt);
  // The collector as a frame routine: one candidate file per frame. The cache must outlive it.
  stavo::Routine RunGarbageCollectorInCoroutine(bool force = false,
                                                std::optional<std::uint32_t> ttlOverride = std::nullopt);
  GarbageCollectorItems GetGarbageCollectorItems(bool force, std::optional<std::uint32_t> ttlOverride);

  // The file name ends with "_prmnt".
  static bool IsCachePermanent(const std::string& filePath);
  // The files directly in the cache folder whose names begin with "_tcache_", in name order; none when
  // the folder does not exist.
  std::vector<std::string> GetAllCacheFiles() const;
  void LogDebugAdhocOnly(std::string_view message) const;

 private:
  friend class GarbageCollectorItems;

  std::optional<std::string> cacheDirectoryPath_;
  bool isGcInvoked_ = false;
  bool isInitialized_ = false;
  std::shared_ptr<Core::File::IFileSystem> fileSystem_;
};

}  // namespace TovelGames::Framework::Core::Caching
