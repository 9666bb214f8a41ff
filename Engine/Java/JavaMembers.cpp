#include "Engine/Java/JavaMembers.h"

#include "Engine/Java/AndroidJavaException.h"

namespace stavo {

void JavaMembers::SetMethod(std::string name, JavaMethod method) {
  std::lock_guard lock(mutex_);
  methods_.insert_or_assign(std::move(name), std::move(method));
}

void JavaMembers::SetField(std::string name, JavaValue value) {
  std::lock_guard lock(mutex_);
  fields_.insert_or_assign(std::move(name), std::move(value));
}

void JavaMembers::SetThrowingMethod(std::string name, std::string javaExceptionText) {
  SetMethod(std::move(name), [text = std::move(javaExceptionText)](const JavaArgs&) -> JavaValue {
    throw AndroidJavaException(text);
  });
}

bool JavaMembers::HasMethod(std::string_view name) const {
  std::lock_guard lock(mutex_);
  return methods_.contains(name);
}

JavaValue JavaMembers::Invoke(std::string_view name, const JavaArgs& args) const {
  JavaMethod method;
  {
    std::lock_guard lock(mutex_);
    auto found = methods_.find(name);
    if (found == methods_.end()) throw AndroidJavaException("java.lang.NoSuchMethodError: " + std::string(name));
    method = found->second;
  }
  // Outside the lock: a method may script other members.
  return method(args);
}

JavaValue JavaMembers::Read(std::string_view name) const {
  std::lock_guard lock(mutex_);
  auto found = fields_.find(name);
  if (found == fields_.end()) throw AndroidJavaException("java.lang.NoSuchFieldError: " + std::string(name));
  return found->second;
}

}  // namespace stavo
