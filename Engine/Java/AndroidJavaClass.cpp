#include "Engine/Java/AndroidJavaClass.h"

#include "Engine/Java/JavaRegistry.h"

namespace stavo {

AndroidJavaClass::AndroidJavaClass(std::string_view className) : class_(JavaRegistry::Shared().Find(className)) {
  JavaRegistry::Shared().AddReference();
}

AndroidJavaClass::AndroidJavaClass(AndroidJavaClass&& other) noexcept : class_(std::move(other.class_)) {}

AndroidJavaClass& AndroidJavaClass::operator=(AndroidJavaClass&& other) noexcept {
  if (this != &other) {
    Dispose();
    class_ = std::move(other.class_);
  }
  return *this;
}

AndroidJavaClass::~AndroidJavaClass() { Dispose(); }

void AndroidJavaClass::Dispose() {
  if (!class_) return;
  class_.reset();
  JavaRegistry::Shared().ReleaseReference();
}

const JavaClassStandIn& AndroidJavaClass::Target() const {
  if (!class_) throw AndroidJavaException("java.lang.NullPointerException: class handle released");
  return *class_;
}

}  // namespace stavo
