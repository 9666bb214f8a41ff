/*
 * Pins the process-wide inputs that SDK code reads, so that results don't depend on when or where
 * a test runs. The two Scoped classes install an override when they are built and take it out when
 * they are destroyed, so they have to outlive the code under test. They don't nest, because the
 * end of an inner one also clears what an outer one had set.
 */
#pragma once
// What the SDK's tests share: a fixed wall clock, fixed device facts, and a store in a fresh folder.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "Base/DateTime.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Source/Framework/Services/Analytics/SDK/Libraries/File/DictionaryFile.h"
#include "Source/Framework/Services/Analytics/SDK/TAConfig.h"
#include "Source/Framework/Services/Analytics/SystemInfo/AppSystemInfo.h"

namespace TovelGames::Framework::Services::Analytics::SDK::Testing {

// The wall clock stands at `unixSeconds` (and the local offset at `offsetSeconds`) until moved.
class ScopedWallClock {
 public:
  explicit ScopedWallClock(std::int64_t unixSeconds, std::int64_t offsetSeconds = 0) {
    Set(unixSeconds);
    offset_->store(offsetSeconds);
    // The lambdas hold their own references to the two counters, so they stay valid even if a call
    // is still running when this object is destroyed. The counters are atomic because other
    // threads may read the time while a test moves it.
    sys::WallClock::Override(
        [now = now_] { return sys::DateTime::UnixEpochTicks + now->load() * sys::TimeSpan::TicksPerSecond; },
        [offset = offset_](std::int64_t) { return sys::TimeSpan::FromSeconds(static_cast<double>(offset->load())); });
  }
  ScopedWallClock(const ScopedWallClock&) = delete;
  ScopedWallClock& operator=(const ScopedWallClock&) = delete;
  ~ScopedWallClock() { sys::WallClock::Reset(); }

  void Set(std::int64_t unixSeconds) { now_->store(unixSeconds); }
  void Advance(std::int64_t seconds) { now_->fetch_add(seconds); }

 private:
  std::shared_ptr<std::atomic<std::int64_t>> now_ = std::make_shared<std::atomic<std::int64_t>>(0);
  std::shared_ptr<std::atomic<std::int64_t>> offset_ = std::make_shared<std::atomic<std::int64_t>>(0);
};

class FixedSystemInfo final : public ISystemInfo {
 public:
  std::string DeviceModel() const override { return "Test Phone 7"; }
  std::string OperatingSystem() const override { return "Linux Test OS 1.0"; }
};

class ScopedSystemInfo {
 public:
  ScopedSystemInfo() { AppSystemInfo::SetCurrent(std::make_shared<FixedSystemInfo>()); }
  ScopedSystemInfo(const ScopedSystemInfo&) = delete;
  ScopedSystemInfo& operator=(const ScopedSystemInfo&) = delete;
  ~ScopedSystemInfo() { AppSystemInfo::SetCurrent(nullptr); }
};

// The store name is fixed, so opening the same folder twice lets a test write through one store
// and check the result through another.
inline std::unique_ptr<Libraries::File::DictionaryFile> OpenStore(const stavo::testing::TemporaryFolder& folder) {
  return std::make_unique<Libraries::File::DictionaryFile>(folder.Path().string(), "tovel_analytics_store", "", "");
}

inline std::shared_ptr<TAConfig> TestConfig() {
  auto config = std::make_shared<TAConfig>(true);
  config->SetApplicationId("app-1").SetUserId("user-1").SetApplicationVersion("2.4.0");
  return config;
}

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Testing
