#pragma once
// A Java object of the native ad SDK as the ad engine holds it: the object (possibly none) and the
// object's own Java hash code. Copies share one Java reference, released with the last copy.
//
// Two notions of sameness, on purpose: Equals (and std::hash) go by the hash code alone, so a handle
// rebuilt from the hash text of a native message finds the live object's handle in a keyed map;
// == and != go by the Java object alone, to test a handle against Zero.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Java/AndroidJavaObject.h"

namespace Qalvi::QADE {

class NativeHandle {
 public:
  // No object, hash 0.
  static const NativeHandle Zero;

  NativeHandle() = default;
  // Asks a present object for its "hashCode" (a Java exception passes to the caller); none gives 0.
  explicit NativeHandle(stavo::AndroidJavaObject object);

  // No object; the hash from the decimal signed 32-bit text of a native message, 0 for an absent
  // text. Anything else (an empty text among it) is not a hash: none.
  static std::optional<NativeHandle> CreateWithNativeMessage(const std::optional<std::string>& text);

  const std::shared_ptr<const stavo::AndroidJavaObject>& NativeObject() const { return object_; }
  bool HasObject() const { return object_ != nullptr; }
  std::int32_t GetHashCode() const { return hash_; }

  bool Equals(const NativeHandle& other) const { return hash_ == other.hash_; }
  friend bool operator==(const NativeHandle& left, const NativeHandle& right) {
    return left.JavaObject() == right.JavaObject();
  }

  // The Java object as a bridge argument: Java null without one.
  stavo::JavaValue ToJavaArg() const;

  // For maps keyed by the hash: equality by Equals.
  struct EqualByHash {
    bool operator()(const NativeHandle& left, const NativeHandle& right) const { return left.Equals(right); }
  };

 private:
  const stavo::JavaInstance* JavaObject() const { return object_ ? object_->Instance().get() : nullptr; }

  std::shared_ptr<const stavo::AndroidJavaObject> object_;
  std::int32_t hash_ = 0;
};

// Lets a handle be passed straight to a bridge call (found by argument-dependent lookup).
inline stavo::JavaValue ToJavaArg(const NativeHandle& handle) { return handle.ToJavaArg(); }

}  // namespace Qalvi::QADE

template <>
struct std::hash<Qalvi::QADE::NativeHandle> {
  std::size_t operator()(const Qalvi::QADE::NativeHandle& handle) const noexcept {
    return std::hash<std::int32_t>{}(handle.GetHashCode());
  }
};
