#pragma once
// The scriptable methods and fields of a stand-in Java class (its statics) or object.
// Methods and fields may be replaced while other threads call them.

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "Engine/Java/JavaValue.h"

namespace stavo {

using JavaMethod = std::function<JavaValue(const JavaArgs&)>;

class JavaMembers {
 public:
  void SetMethod(std::string name, JavaMethod method);
  void SetField(std::string name, JavaValue value);
  // A method that raises `javaExceptionText` (e.g. "java.lang.SecurityException: denied") when called.
  void SetThrowingMethod(std::string name, std::string javaExceptionText);

  bool HasMethod(std::string_view name) const;
  // AndroidJavaException for a missing method or field.
  JavaValue Invoke(std::string_view name, const JavaArgs& args) const;
  JavaValue Read(std::string_view name) const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, JavaMethod, std::less<>> methods_;
  std::map<std::string, JavaValue, std::less<>> fields_;
};

}  // namespace stavo
