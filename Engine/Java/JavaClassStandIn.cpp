#include "Engine/Java/JavaClassStandIn.h"

#include "Engine/Java/AndroidJavaException.h"

namespace stavo {

JavaClassStandIn::JavaClassStandIn(std::string name) : name_(std::move(name)) {}

void JavaClassStandIn::SetConstructor(JavaConstructor constructor) {
  std::lock_guard lock(constructorMutex_);
  constructor_ = std::move(constructor);
}

std::shared_ptr<JavaInstance> JavaClassStandIn::Construct(const JavaArgs& args) const {
  JavaConstructor constructor;
  {
    std::lock_guard lock(constructorMutex_);
    constructor = constructor_;
  }
  if (!constructor) throw AndroidJavaException("java.lang.NoSuchMethodError: " + name_ + ".<init>");
  auto instance = constructor(args);
  if (!instance) throw AndroidJavaException("java.lang.InstantiationException: " + name_);
  return instance;
}

}  // namespace stavo
