#pragma once
// The Java-side object behind an AndroidJavaObject in the Linux stand-in.

#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Java/JavaMembers.h"

namespace stavo {

class JavaInstance {
 public:
  explicit JavaInstance(std::string className);

  const std::string& ClassName() const { return className_; }
  JavaMembers& Members() { return members_; }
  const JavaMembers& Members() const { return members_; }

  // Unless scripted as methods: an identity hash and "className@hexhash", as java.lang.Object does.
  std::int32_t HashCode() const;
  std::string ToString() const;

 private:
  std::string className_;
  JavaMembers members_;
};

// A fresh stand-in object for scripted methods to return.
std::shared_ptr<JavaInstance> MakeJavaInstance(std::string className);

}  // namespace stavo
