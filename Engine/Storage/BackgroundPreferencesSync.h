#pragma once
// Flushes a preferences store to the device on a worker thread of its own, so that no frame waits for
// the disk. A request made while a flush is still queued joins that flush. A failed flush, or a worker
// that cannot start, is logged.
// Destruction waits for the queued flush; the store must outlive this object.

#include <atomic>
#include <memory>
#include <mutex>

#include "Base/Tasks/ThreadPool.h"
#include "Engine/Storage/PreferencesStore.h"

namespace stavo {

class BackgroundPreferencesSync {
 public:
  explicit BackgroundPreferencesSync(PreferencesStore& store);
  BackgroundPreferencesSync(const BackgroundPreferencesSync&) = delete;
  BackgroundPreferencesSync& operator=(const BackgroundPreferencesSync&) = delete;
  ~BackgroundPreferencesSync();

  // Any thread; returns at once. The worker starts with the first request.
  void Request();

 private:
  PreferencesStore& store_;
  std::atomic<bool> queued_ = false;
  std::mutex startMutex_;
  std::unique_ptr<sys::ThreadPool> worker_;
};

}  // namespace stavo
