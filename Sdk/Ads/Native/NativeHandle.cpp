#include "Sdk/Ads/Native/NativeHandle.h"

#include <charconv>

namespace Qalvi::QADE {

const NativeHandle NativeHandle::Zero{};

NativeHandle::NativeHandle(stavo::AndroidJavaObject object) {
  if (object.IsNull()) return;
  hash_ = object.HashCode();
  object_ = std::make_shared<const stavo::AndroidJavaObject>(std::move(object));
}

std::optional<NativeHandle> NativeHandle::CreateWithNativeMessage(const std::optional<std::string>& text) {
  NativeHandle handle;
  if (!text) return handle;
  const char* begin = text->data();
  const char* end = begin + text->size();
  const auto [stop, error] = std::from_chars(begin, end, handle.hash_);
  if (error != std::errc() || stop != end || begin == end) return std::nullopt;
  return handle;
}

stavo::JavaValue NativeHandle::ToJavaArg() const {
  if (!object_) return std::monostate{};
  return stavo::ToJavaArg(*object_);
}

}  // namespace Qalvi::QADE
