#pragma once
// The Java classes the bridge can reach, by name. On Linux every class is a stand-in answering from
// this machine; tests script or replace classes and check that every reference taken was released.

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "Engine/Java/JavaClassStandIn.h"

namespace stavo {

class JavaRegistry {
 public:
  // The process's registry, holding the default catalogue on first use.
  static JavaRegistry& Shared();

  // Names in dotted ("java.util.Locale"), slash ("java/util/Locale") or nested ("a.b.Outer$Inner") form.
  static std::string CanonicalName(std::string_view className);

  // Replaces any class of the same name.
  void Register(std::shared_ptr<JavaClassStandIn> javaClass);
  // A new empty class registered under `className`, for tests and catalogue entries to script.
  std::shared_ptr<JavaClassStandIn> Define(std::string_view className);
  void Remove(std::string_view className);
  // AndroidJavaException "java.lang.ClassNotFoundException: …" when unknown.
  std::shared_ptr<JavaClassStandIn> Find(std::string_view className) const;

  // Drops every scripted change and reinstalls the default catalogue.
  void Reset();

  // Class and object handles taken and not yet released.
  int LiveReferences() const { return liveReferences_.load(); }
  void AddReference() { ++liveReferences_; }
  void ReleaseReference() { --liveReferences_; }

 private:
  JavaRegistry();

  mutable std::mutex mutex_;
  std::map<std::string, std::shared_ptr<JavaClassStandIn>, std::less<>> classes_;
  std::atomic<int> liveReferences_{0};
};

}  // namespace stavo
