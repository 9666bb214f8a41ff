#pragma once
// A stand-in Java class: its static methods and fields and its constructor.

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "Engine/Java/JavaInstance.h"

namespace stavo {

using JavaConstructor = std::function<std::shared_ptr<JavaInstance>(const JavaArgs&)>;

class JavaClassStandIn {
 public:
  explicit JavaClassStandIn(std::string name);

  const std::string& Name() const { return name_; }
  JavaMembers& Statics() { return statics_; }
  const JavaMembers& Statics() const { return statics_; }

  void SetConstructor(JavaConstructor constructor);
  // AndroidJavaException when the class has no constructor or the constructor throws.
  std::shared_ptr<JavaInstance> Construct(const JavaArgs& args) const;

 private:
  std::string name_;
  JavaMembers statics_;
  mutable std::mutex constructorMutex_;
  JavaConstructor constructor_;
};

}  // namespace stavo
