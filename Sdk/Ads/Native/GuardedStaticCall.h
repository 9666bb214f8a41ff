#pragma once
// A static call on a Java class as the ad engine's bridges make it: without the class nothing is sent
// and the empty value answers; a Java exception raised by the call becomes the caller's warning and
// the empty value; every other failure reaches the caller. A Java object answered becomes a
// NativeHandle, whose "hashCode" request is not the call itself: its exception reaches the caller.
// Main thread, as the bridge is.

#include <string_view>
#include <type_traits>
#include <utility>

#include "Engine/Java/AndroidJavaClass.h"
#include "Engine/Java/AndroidJavaException.h"
#include "Engine/Java/AndroidJavaObject.h"
#include "Sdk/Ads/Native/NativeHandle.h"

namespace Qalvi::QADE {

// false, 0, none, the empty handle; nothing for void.
template <class T>
T EmptyJavaResult() {
  if constexpr (!std::is_void_v<T>) return T{};
}

// T is void, bool, a number, an optional text or NativeHandle. `warn` takes the exception.
template <class T, class Warn, class... A>
T GuardedStaticCall(const stavo::AndroidJavaClass* javaClass, Warn&& warn, std::string_view method, A&&... args) {
  if (javaClass == nullptr) return EmptyJavaResult<T>();
  if constexpr (std::is_same_v<T, NativeHandle>) {
    stavo::AndroidJavaObject result;
    try {
      result = javaClass->CallStatic<stavo::AndroidJavaObject>(method, std::forward<A>(args)...);
    } catch (const stavo::AndroidJavaException& exception) {
      warn(exception);
      return NativeHandle::Zero;
    }
    return NativeHandle(std::move(result));
  } else {
    try {
      return javaClass->CallStatic<T>(method, std::forward<A>(args)...);
    } catch (const stavo::AndroidJavaException& exception) {
      warn(exception);
      return EmptyJavaResult<T>();
    }
  }
}

}  // namespace Qalvi::QADE
