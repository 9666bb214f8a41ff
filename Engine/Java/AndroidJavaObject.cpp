#include "Engine/Java/AndroidJavaObject.h"

#include "Engine/Java/JavaRegistry.h"

namespace stavo {

JavaValue ToJavaArg(const AndroidJavaObject& object) {
  if (object.IsNull()) return std::monostate{};
  return object.Instance();
}

void ThrowJavaResultMismatch(const JavaValue& value, std::string_view expected) {
  throw AndroidJavaException("java.lang.ClassCastException: " + JavaKindName(value) + " cannot be cast to " +
                             std::string(expected));
}

AndroidJavaObject::AndroidJavaObject(std::shared_ptr<JavaInstance> instance) : instance_(std::move(instance)) {
  if (instance_) JavaRegistry::Shared().AddReference();
}

AndroidJavaObject AndroidJavaObject::Wrap(std::shared_ptr<JavaInstance> instance) {
  return AndroidJavaObject(std::move(instance));
}

std::shared_ptr<JavaInstance> AndroidJavaObject::Construct(std::string_view className, const JavaArgs& args) {
  return JavaRegistry::Shared().Find(className)->Construct(args);
}

AndroidJavaObject::AndroidJavaObject(AndroidJavaObject&& other) noexcept : instance_(std::move(other.instance_)) {}

AndroidJavaObject& AndroidJavaObject::operator=(AndroidJavaObject&& other) noexcept {
  if (this != &other) {
    Dispose();
    instance_ = std::move(other.instance_);
  }
  return *this;
}

AndroidJavaObject::~AndroidJavaObject() { Dispose(); }

void AndroidJavaObject::Dispose() {
  if (!instance_) return;
  instance_.reset();
  JavaRegistry::Shared().ReleaseReference();
}

const JavaInstance& AndroidJavaObject::Target() const {
  if (!instance_) throw AndroidJavaException("java.lang.NullPointerException");
  return *instance_;
}

JavaValue AndroidJavaObject::Invoke(std::string_view method, const JavaArgs& args) const {
  const auto& target = Target();
  if (method == "hashCode" && args.empty()) return target.HashCode();
  if (method == "toString" && args.empty()) return target.ToString();
  return target.Members().Invoke(method, args);
}

JavaValue AndroidJavaObject::Read(std::string_view field) const { return Target().Members().Read(field); }

std::int32_t AndroidJavaObject::HashCode() const { return Target().HashCode(); }

std::string AndroidJavaObject::ToString() const { return Target().ToString(); }

AndroidJavaObject JavaResult<AndroidJavaObject>::From(JavaValue&& value) {
  if (std::holds_alternative<std::monostate>(value)) return {};
  if (auto* object = std::get_if<std::shared_ptr<JavaInstance>>(&value)) return AndroidJavaObject::Wrap(*object);
  ThrowJavaResultMismatch(value, "java.lang.Object");
}

}  // namespace stavo
