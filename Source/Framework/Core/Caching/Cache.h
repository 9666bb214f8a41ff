/*
 * Gives static access to one shared CacheState, so callers need not pass a cache object around.
 * Nearly every call is forwarded to that instance, which means a directory set through one caller
 * applies to all of them. Nothing here calls Initialize on its own.
 */
#pragma once
// The process's file cache. TVApp's start-up initialises it and runs its collector once.

#include "Source/Framework/Core/Caching/CacheFile.h"
#include "Source/Framework/Core/Caching/CacheState.h"

namespace TovelGames::Framework::Core::Caching {

class Cache {
 public:
  using CacheGarbageCollectorItem = Caching::CacheGarbageCollectorItem;

  // The state behind every operation here.
  static CacheState& State();

  static void Initialize() { State().Initialize(); }
  static std::string GetCacheDirectoryPath() { return State().GetCacheDirectoryPath(); }
  // Asks the CacheState class and not the instance, so a path set through SetCacheDirectoryPath
  // has no influence on the result.
  static std::string GetDefaultCacheDirectoryPath() { return CacheState::GetDefaultCacheDirectoryPath(); }
  static void SetCacheDirectoryPath(const std::string& value) { State().SetCacheDirectoryPath(value); }
  static CacheFile File(const std::string& name, CacheOptions cacheOptions = CacheOptions::Default) {
    return State().File(name, cacheOptions);
  }
  static const std::shared_ptr<Core::File::IFileSystem>& GetDefaultFileSystem() {
    return State().GetDefaultFileSystem();
  }
  static void DeleteAll() { State().DeleteAll(); }
  // An absent ttlOverride and an override of 0 are different values, and both are forwarded as
  // given.
  static void RunGarbageCollector(bool force = false, std::optional<std::uint32_t> ttlOverride = std::nullopt) {
    State().RunGarbageCollector(force, ttlOverride);
  }
  // Hands the routine back to the caller, who has to run it, for instance through an
  // ICoroutineController.
  static stavo::Routine RunGarbageCollectorInCoroutine(bool force = false,
                                                       std::optional<std::uint32_t> ttlOverride = std::nullopt) {
    return State().RunGarbageCollectorInCoroutine(force, ttlOverride);
  }
  static GarbageCollectorItems GetGarbageCollectorItems(bool force, std::optional<std::uint32_t> ttlOverride) {
    return State().GetGarbageCollectorItems(force, ttlOverride);
  }
  // Judged from the path alone through a static function, without touching the shared state.
  static bool IsCachePermanent(const std::string& filePath) { return CacheState::IsCachePermanent(filePath); }
  static std::vector<std::string> GetAllCacheFiles() { return State().GetAllCacheFiles(); }
  static void LogDebugAdhocOnly(std::string_view message) { State().LogDebugAdhocOnly(message); }
};

}  // namespace TovelGames::Framework::Core::Caching
