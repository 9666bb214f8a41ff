#pragma once
// Native code implementing a Java interface. Passed to Java, the proxy becomes an object of the
// interface whose method calls reach Invoke, on whichever thread the Java side makes them; the Java
// object keeps the proxy alive for as long as the Java side holds it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Java/JavaValue.h"

namespace stavo {

class AndroidJavaProxy {
 public:
  // `methods`: the interface's methods that Java may call.
  AndroidJavaProxy(std::string javaInterface, std::vector<std::string> methods);
  AndroidJavaProxy(const AndroidJavaProxy&) = delete;
  AndroidJavaProxy& operator=(const AndroidJavaProxy&) = delete;
  virtual ~AndroidJavaProxy() = default;

  const std::string& JavaInterface() const { return javaInterface_; }
  const std::vector<std::string>& Methods() const { return methods_; }

  // One call of the interface's method from the Java side.
  virtual JavaValue Invoke(std::string_view method, const JavaArgs& args) = 0;

 private:
  std::string javaInterface_;
  std::vector<std::string> methods_;
};

// The Java-side object standing for the proxy; null stays null.
JavaValue ToJavaArg(const std::shared_ptr<AndroidJavaProxy>& proxy);

}  // namespace stavo
