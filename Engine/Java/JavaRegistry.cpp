#include "Engine/Java/JavaRegistry.h"

#include <algorithm>

#include "Engine/Java/AndroidJavaException.h"
#include "Engine/Java/Catalogue/JavaCatalogue.h"

namespace stavo {

JavaRegistry& JavaRegistry::Shared() {
  static JavaRegistry registry;
  return registry;
}

JavaRegistry::JavaRegistry() { InstallJavaCatalogue(*this); }

std::string JavaRegistry::CanonicalName(std::string_view className) {
  std::string name(className);
  std::replace(name.begin(), name.end(), '/', '.');
  return name;
}

void JavaRegistry::Register(std::shared_ptr<JavaClassStandIn> javaClass) {
  std::lock_guard lock(mutex_);
  auto name = CanonicalName(javaClass->Name());
  classes_.insert_or_assign(std::move(name), std::move(javaClass));
}

std::shared_ptr<JavaClassStandIn> JavaRegistry::Define(std::string_view className) {
  auto javaClass = std::make_shared<JavaClassStandIn>(CanonicalName(className));
  Register(javaClass);
  return javaClass;
}

void JavaRegistry::Remove(std::string_view className) {
  std::lock_guard lock(mutex_);
  auto found = classes_.find(CanonicalName(className));
  if (found != classes_.end()) classes_.erase(found);
}

std::shared_ptr<JavaClassStandIn> JavaRegistry::Find(std::string_view className) const {
  auto name = CanonicalName(className);
  std::lock_guard lock(mutex_);
  auto found = classes_.find(name);
  if (found == classes_.end()) throw AndroidJavaException("java.lang.ClassNotFoundException: " + name);
  return found->second;
}

void JavaRegistry::Reset() {
  {
    std::lock_guard lock(mutex_);
    classes_.clear();
  }
  InstallJavaCatalogue(*this);
}

}  // namespace stavo
