#pragma once
// A native handle on a Java object. The handle holds one reference until Dispose() or destruction;
// a default-constructed handle is Java null.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Java/JavaConversions.h"
#include "Engine/Java/JavaInstance.h"

namespace stavo {

class AndroidJavaObject {
 public:
  AndroidJavaObject() = default;
  // `new className(args…)`; AndroidJavaException when the class is missing or the constructor throws.
  template <class... A>
  explicit AndroidJavaObject(std::string_view className, A&&... args)
      : AndroidJavaObject(Construct(className, ToJavaArgs(std::forward<A>(args)...))) {}
  // Takes a reference on `instance` (null stays null).
  static AndroidJavaObject Wrap(std::shared_ptr<JavaInstance> instance);

  AndroidJavaObject(AndroidJavaObject&& other) noexcept;
  AndroidJavaObject& operator=(AndroidJavaObject&& other) noexcept;
  AndroidJavaObject(const AndroidJavaObject&) = delete;
  AndroidJavaObject& operator=(const AndroidJavaObject&) = delete;
  ~AndroidJavaObject();

  bool IsNull() const { return instance_ == nullptr; }
  const std::shared_ptr<JavaInstance>& Instance() const { return instance_; }

  template <class R = void, class... A>
  R Call(std::string_view method, A&&... args) const {
    return JavaResult<R>::From(Invoke(method, ToJavaArgs(std::forward<A>(args)...)));
  }
  template <class R>
  R Get(std::string_view field) const {
    return JavaResult<R>::From(Read(field));
  }
  // java.lang.Object's, unless the object scripts its own.
  std::int32_t HashCode() const;
  std::string ToString() const;

  void Dispose();

 private:
  explicit AndroidJavaObject(std::shared_ptr<JavaInstance> instance);
  static std::shared_ptr<JavaInstance> Construct(std::string_view className, const JavaArgs& args);

  JavaValue Invoke(std::string_view method, const JavaArgs& args) const;
  JavaValue Read(std::string_view field) const;
  const JavaInstance& Target() const;

  std::shared_ptr<JavaInstance> instance_;
};

template <>
struct JavaResult<AndroidJavaObject> {
  static AndroidJavaObject From(JavaValue&& value);
};

}  // namespace stavo
