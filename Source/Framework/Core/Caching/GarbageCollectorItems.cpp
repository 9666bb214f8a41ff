/*
 * Hands out the collector's candidates one by one, keeping its place between calls in a phase and
 * an index, while the flag that blocks a repeated run lives in the shared CacheState.
 */
#include "Source/Framework/Core/Caching/GarbageCollectorItems.h"

#include "Source/Framework/Core/Caching/CacheState.h"
#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Core::Caching {

namespace {

const Logging::Logger& CollectorLog() {
  static const Logging::Logger& logger = Logging::Logger::Factory::Create<CacheState>();
  return logger;
}

}  // namespace

void GarbageCollectorItems::Start() {
  if (cache_->isGcInvoked_ && !force_) {
    CollectorLog().Debug("Garbage collector cannot run at this time.");
    phase_ = Phase::Ended;
    return;
  }
  CollectorLog().Debug("Running garbage collector for this session. Force={0}", force_);
  // Taken once, so all files are judged against the same moment however many frames the run lasts.
  utcNow_ = sys::DateTime::UtcNow();
  files_ = cache_->GetAllCacheFiles();
  phase_ = Phase::Running;
}

std::optional<CacheGarbageCollectorItem> GarbageCollectorItems::Next() {
  if (phase_ == Phase::NotStarted) Start();
  if (phase_ == Phase::Ended) return std::nullopt;
  while (next_ < files_.size()) {
    const std::string& file = files_[next_++];
    if (!CacheState::IsCachePermanent(file)) return CacheGarbageCollectorItem{file, cache_->fileSystem_, ttl_, utcNow_};
  }
  // Reached only when the list is used up, so an abandoned run does not block the next one.
  cache_->isGcInvoked_ = true;
  phase_ = Phase::Ended;
  return std::nullopt;
}

}  // namespace TovelGames::Framework::Core::Caching
