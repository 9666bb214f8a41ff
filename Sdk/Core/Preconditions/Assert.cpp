/*
 * Holds the process-wide assertion callback and the common end of failed assertions: build the
 * message, then hand the exception to the callback or throw it.
 */
#include "Sdk/Core/Preconditions/Assert.h"

#include <mutex>
#include <string>
#include <utility>

namespace Qalvi::Core::Util {

namespace {

// Re-entrant: a callback may assert again.
struct AssertCallbackSlot {
  std::recursive_mutex lockObj;
  Assert::AssertCallback callback;
};

AssertCallbackSlot& CallbackSlot() {
  // Created on first use, so assertions made during static initialization find it ready.
  static AssertCallbackSlot slot;
  return slot;
}

}  // namespace

void Assert::EnableAssertCallback(AssertCallback callback) {
  auto& slot = CallbackSlot();
  std::lock_guard lock(slot.lockObj);
  slot.callback = std::move(callback);
}

void Assert::DisableAssertCallback() { EnableAssertCallback(nullptr); }

void Assert::DoAssert(std::string_view defaultMsg, std::string_view customMsg, std::span<const sys::Object> args) {
  const std::string message = customMsg.empty() ? std::string(defaultMsg) : sys::Format(customMsg, args);
  const std::string text = "Assertion Failed! " + message;
  auto& slot = CallbackSlot();
  std::lock_guard lock(slot.lockObj);
  if (slot.callback) {
    // Runs with the lock held. When it returns, so does the assertion, and the caller continues
    // past the failed check.
    slot.callback(AssertionException(text));
    return;
  }
  throw AssertionException(text);
}

stavo::Routine Assert::EndedRoutine() { co_return; }

}  // namespace Qalvi::Core::Util
