#include "Engine/Storage/BackgroundPreferencesSync.h"

#include <exception>

#include "Engine/Core/Console.h"

namespace stavo {

namespace {

void LogCurrentException() { Console::LogException(std::current_exception()); }

}  // namespace

BackgroundPreferencesSync::BackgroundPreferencesSync(PreferencesStore& store) : store_(store) {}

// Joining the worker runs the queued flush first.
BackgroundPreferencesSync::~BackgroundPreferencesSync() = default;

void BackgroundPreferencesSync::Request() {
  if (queued_.exchange(true)) return;
  try {
    std::lock_guard lock(startMutex_);
    if (!worker_) worker_ = std::make_unique<sys::ThreadPool>(1, "Preferences Sync");
    worker_->Post([this] {
      // Cleared first: a save made while the device works gets a flush of its own.
      queued_ = false;
      try {
        store_.Sync();
      } catch (...) {
        LogCurrentException();
      }
    });
  } catch (...) {
    // No worker could take it (no thread, no memory): the next request tries again.
    queued_ = false;
    LogCurrentException();
  }
}

}  // namespace stavo
