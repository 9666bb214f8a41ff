#pragma once
// A native handle on a Java class, for its static methods and fields. Holds one reference until
// Dispose() or destruction.

#include <memory>
#include <string_view>

#include "Engine/Java/AndroidJavaObject.h"
#include "Engine/Java/JavaClassStandIn.h"

namespace stavo {

class AndroidJavaClass {
 public:
  // AndroidJavaException "java.lang.ClassNotFoundException: …" when the class is unknown.
  explicit AndroidJavaClass(std::string_view className);

  AndroidJavaClass(AndroidJavaClass&& other) noexcept;
  AndroidJavaClass& operator=(AndroidJavaClass&& other) noexcept;
  AndroidJavaClass(const AndroidJavaClass&) = delete;
  AndroidJavaClass& operator=(const AndroidJavaClass&) = delete;
  ~AndroidJavaClass();

  template <class R = void, class... A>
  R CallStatic(std::string_view method, A&&... args) const {
    return JavaResult<R>::From(Target().Statics().Invoke(method, ToJavaArgs(std::forward<A>(args)...)));
  }
  template <class R>
  R GetStatic(std::string_view field) const {
    return JavaResult<R>::From(Target().Statics().Read(field));
  }

  void Dispose();

 private:
  const JavaClassStandIn& Target() const;

  std::shared_ptr<JavaClassStandIn> class_;
};

}  // namespace stavo
