#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Base/DateTime.h"
#include "Source/Framework/Core/File/IFileSystem.h"

namespace TovelGames::Framework::Core::Caching {

// One candidate file of the collector, judged against the time the collector started.
struct CacheGarbageCollectorItem {
  std::string path;
  std::shared_ptr<File::IFileSystem> fileSystem;
  std::uint32_t ttl = 0;
  sys::DateTime utcNow;

  // Deletes the file when it has expired; true when it did.
  bool Execute() const { return fileSystem->DeleteIfCacheExpired(path, ttl, utcNow); }
};

}  // namespace TovelGames::Framework::Core::Caching
