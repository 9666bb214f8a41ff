/*
 * Keeps one process-wide thread id, stored by RecordCurrent and compared with the caller's by the
 * checks.
 */
#include "Engine/Core/MainThread.h"

#include <atomic>
#include <string>

namespace stavo {
namespace {

// A default id matches no running thread, so Require throws on every thread until RecordCurrent
// has run.
std::atomic<std::thread::id> gMainThreadId{};

}  // namespace

bool MainThread::IsCurrent() { return gMainThreadId.load(std::memory_order_acquire) == std::this_thread::get_id(); }

std::thread::id MainThread::Id() { return gMainThreadId.load(std::memory_order_acquire); }

void MainThread::RecordCurrent() { gMainThreadId.store(std::this_thread::get_id(), std::memory_order_release); }

void MainThread::Require(std::string_view operation) {
  if (!IsCurrent()) throw ThreadAffinityError(std::string(operation) + " can only be called from the main thread.");
}

}  // namespace stavo
