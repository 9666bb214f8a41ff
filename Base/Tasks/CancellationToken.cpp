/*
 * Keeps one canceled flag and one callback list, shared by a source and its tokens. Registering,
 * removing and canceling meet on the state's mutex, while the callbacks themselves run outside it
 * and so may register or unregister on the same token. Registrations hold the state weakly and do
 * not keep it alive.
 */
#include "Base/Tasks/CancellationToken.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "Base/Tasks/TaskExceptions.h"

namespace sys {

namespace detail {

class CancellationState {
 public:
  bool IsCanceled() const { return canceled_.load(std::memory_order_acquire); }

  // The registration's id; none when already canceled (the caller then runs the callback itself).
  std::optional<std::uint64_t> TryAdd(std::function<void()>& callback) {
    std::lock_guard lock(mutex_);
    // Checked under the mutex that Cancel holds to set the flag: a callback either gets into the
    // list before Cancel takes it, or is refused here. It is moved from only on success, so
    // Register can still run a refused one.
    if (IsCanceled()) return std::nullopt;
    const std::uint64_t id = nextId_++;
    callbacks_.emplace_back(id, std::move(callback));
    return id;
  }

  // False once Cancel has taken the list, even if this callback has not had its turn yet.
  bool Remove(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    const auto found = std::find_if(callbacks_.begin(), callbacks_.end(), [id](const auto& entry) { return entry.first == id; });
    if (found == callbacks_.end()) return false;
    callbacks_.erase(found);
    return true;
  }

  void Cancel() {
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
    {
      std::lock_guard lock(mutex_);
      if (IsCanceled()) return;
      canceled_.store(true, std::memory_order_release);
      // Taking the whole list together with setting the flag makes each callback run at most once.
      callbacks.swap(callbacks_);
    }
    std::vector<std::exception_ptr> errors;
    for (auto entry = callbacks.rbegin(); entry != callbacks.rend(); ++entry) {
      try {
        entry->second();
      } catch (...) {
        errors.push_back(std::current_exception());
      }
    }
    // Thrown only after the loop, so one failing callback does not keep the older ones from
    // running.
    if (!errors.empty()) throw AggregateException(std::move(errors));
  }

 private:
  mutable std::mutex mutex_;
  std::atomic<bool> canceled_ = false;
  std::uint64_t nextId_ = 1;
  std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks_;
};

}  // namespace detail

bool CancellationTokenRegistration::Unregister() {
  const auto state = state_.lock();
  // Dropping the reference makes a second call return false.
  state_.reset();
  return state && state->Remove(id_);
}

bool CancellationToken::IsCancellationRequested() const { return state_ && state_->IsCanceled(); }

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
  if (!state_) return {};
  if (const auto id = state_->TryAdd(callback)) return CancellationTokenRegistration(state_, *id);
  callback();
  return {};
}

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<detail::CancellationState>()) {}

bool CancellationTokenSource::IsCancellationRequested() const { return state_->IsCanceled(); }

void CancellationTokenSource::Cancel() { state_->Cancel(); }

}  // namespace sys
