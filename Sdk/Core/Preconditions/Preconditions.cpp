#include "Sdk/Core/Preconditions/Preconditions.h"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "Base/Format.h"
#include "Base/Invariant.h"
#include "Sdk/Core/Preconditions/PreconditionsFail.h"
#include "Sdk/Core/QLogger/Log.h"

namespace Qalvi::Core::ErrorHandling {

namespace {

using FailLog = QLogger::Log<PreconditionsFail>;

// Installed and read from any thread; each failure reads it afresh.
class FailCallbackSlot {
 public:
  void Set(std::shared_ptr<const Preconditions::FailCallback> callback) {
    std::lock_guard lock(mutex_);
    callback_ = std::move(callback);
  }
  std::shared_ptr<const Preconditions::FailCallback> Get() const {
    std::lock_guard lock(mutex_);
    return callback_;
  }

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<const Preconditions::FailCallback> callback_;
};

FailCallbackSlot& CallbackSlot() {
  static FailCallbackSlot slot;
  return slot;
}

}  // namespace

void Preconditions::EnablePreconditionFailCallback(FailCallback callback) {
  CallbackSlot().Set(callback ? std::make_shared<const FailCallback>(std::move(callback)) : nullptr);
}

void Preconditions::DisablePreconditionFailCallback() { CallbackSlot().Set(nullptr); }

PreconditionsResult Preconditions::LogFailure(std::string_view defaultMessage, std::string_view customMessage,
                                              std::span<const sys::Object> arguments) {
  std::string text;
  if (customMessage.empty()) {
    text = "Precondition Failed! " + std::string(defaultMessage);
    FailLog::Error(text);
  } else {
    // The default message takes the placeholder after the caller's arguments.
    const std::string format = "Precondition Failed! {" +
                               sys::ToInvariantString(static_cast<std::int64_t>(arguments.size())) + "} " +
                               std::string(customMessage);
    std::vector<sys::Object> substitutions(arguments.begin(), arguments.end());
    substitutions.emplace_back(defaultMessage);
    text = sys::Format(format, std::span<const sys::Object>(substitutions));
    FailLog::ErrorParams(format, substitutions);
  }
  if (const auto callback = CallbackSlot().Get()) (*callback)(text);
  return PreconditionsResult(std::move(text));
}

}  // namespace Qalvi::Core::ErrorHandling
