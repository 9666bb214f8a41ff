/*
 * Checks conditions and reports those that fail. The public checks are templates that build their
 * default message only on failure and pass it to Raise, which packs the format arguments into
 * objects for DoAssert. A caller's own message replaces the default instead of being added to it.
 * With a callback installed a failed check can return normally, so code after it can't count on
 * the condition.
 */
#pragma once
// Strict checks: a failed assertion throws an AssertionException with "Assertion Failed! " and the
// message, unless a callback is installed, which then receives the exception instead. Callbacks are
// changed and called under one lock, so they never run concurrently.

#include <functional>
#include <span>
#include <string_view>

#include "Base/DateTime.h"
#include "Base/Format.h"
#include "Base/Object.h"
#include "Engine/Routines/Routine.h"
#include "Sdk/Core/Preconditions/AssertionException.h"
#include "Sdk/Core/Util/Nullable.h"

namespace Qalvi::Core::Util {

class Assert {
 public:
  using AssertCallback = std::function<void(const AssertionException& exception)>;

  template <class... Args>
  static void True(bool b, std::string_view msg = {}, const Args&... args) {
    if (!b) Raise("Statement not true.", msg, args...);
  }
  template <class... Args>
  static void False(bool b, std::string_view msg = {}, const Args&... args) {
    if (b) Raise("Statement not false.", msg, args...);
  }
  template <class T, class... Args>
  static void Null(const T& o, std::string_view msg = {}, const Args&... args) {
    if (!IsNone(o)) Raise("Object is not null, when it's supposed to be null.", msg, args...);
  }
  template <class T, class... Args>
  static void NotNull(const T& o, std::string_view msg = {}, const Args&... args) {
    if (IsNone(o)) Raise("Object is null, when it's suppose to be not null.", msg, args...);
  }
  // Pointers compare their targets; two nones are equal.
  template <class T, class... Args>
  static void Equal(const T& expected, const T& actual, std::string_view msg = {}, const Args&... args) {
    // Compares by value: two separate pointers to equal targets pass here but fail Same.
    if (!ValuesEqual(expected, actual)) {
      Raise(sys::Format("{0} expected, but {1} actual.", ValueText(expected), ValueText(actual)), msg, args...);
    }
  }
  template <class T, class... Args>
  static void NotEqual(const T& notExpected, const T& actual, std::string_view msg = {}, const Args&... args) {
    if (ValuesEqual(notExpected, actual))
      Raise(sys::Format("{0} is equal to expected.", ValueText(actual)), msg, args...);
  }
  // The same object: pointers of any kind compared by address.
  template <class Pointer, class... Args>
  static void Same(const Pointer& expected, const Pointer& actual, std::string_view msg = {}, const Args&... args) {
    if (!(expected == actual)) {
      Raise(sys::Format("{0} expected, but is not same as {1} actual.", ValueText(expected), ValueText(actual)), msg,
            args...);
    }
  }
  template <class Pointer, class... Args>
  static void NotSame(const Pointer& expected, const Pointer& actual, std::string_view msg = {}, const Args&... args) {
    if (expected == actual) {
      Raise(sys::Format("{0} expected, but is same as {1} actual.", ValueText(expected), ValueText(expected)), msg,
            args...);
    }
  }
  // Without a message there is nothing to format, so this goes straight to DoAssert.
  static void Fail() { DoAssert("Should not reach this point.", {}, {}); }
  template <class... Args>
  static void Fail(std::string_view msg, const Args&... args) {
    Raise("Should not reach this point.", msg, args...);
  }

  // A routine that ends at once without calling `check`: nothing waits on assertions here.
  template <class T, class... Args>
  static stavo::Routine Becomes(const T&, std::function<T()>, float, std::string_view = {}, const Args&...) {
    return EndedRoutine();
  }
  template <class T, class... Args>
  static stavo::Routine Becomes(const T&, std::function<T()>, sys::TimeSpan, std::string_view = {}, const Args&...) {
    return EndedRoutine();
  }

  // Replaces the earlier callback for the whole process, not just the calling thread. An empty
  // function restores throwing.
  static void EnableAssertCallback(AssertCallback callback);
  static void DisableAssertCallback();

 private:
  template <class T>
  static bool ValuesEqual(const T& left, const T& right) {
    // Must come before the dereference below: past this line neither side is none.
    if (IsNone(left) || IsNone(right)) return IsNone(left) && IsNone(right);
    // Raw pointers and types with an element_type, such as the standard smart pointers, count as
    // pointers. The constexpr branch keeps the dereference from being compiled for plain values,
    // which may have no such operator.
    if constexpr (std::is_pointer_v<T> || requires { typename T::element_type; }) {
      return *left == *right;
    } else {
      return left == right;
    }
  }

  template <class... Args>
  static void Raise(std::string_view defaultMsg, std::string_view msg, const Args&... args) {
    // C++ has no arrays of zero length, so a call without arguments passes an empty span instead.
    if constexpr (sizeof...(Args) == 0) {
      DoAssert(defaultMsg, msg, {});
    } else {
      // The span only views this array, which lives until DoAssert returns or throws.
      const sys::Object arguments[] = {sys::Object(args)...};
      DoAssert(defaultMsg, msg, arguments);
    }
  }

  static void DoAssert(std::string_view defaultMsg, std::string_view customMsg, std::span<const sys::Object> args);
  static stavo::Routine EndedRoutine();
};

}  // namespace Qalvi::Core::Util
