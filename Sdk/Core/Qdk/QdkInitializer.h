#pragma once
// Handed to every factory and decorator during a build; resolves their own needs on demand. A copy
// kept past the build (a decorator may keep one) still serves the built instances.

#include <memory>
#include <string>
#include <vector>

#include "Base/Event.h"
#include "Sdk/Core/Qdk/Qdk.h"

namespace Qalvi::Core::Util {

class Qdk::Initializer {
 public:
  Initializer(std::shared_ptr<BuilderState> builderState, std::shared_ptr<QdkState> qdkState);

  // The instance of T, constructing it (and what it needs) when it is not built yet.
  template <class T>
  QdkHandle<T> Get() const {
    return Get(QdkTypeKey::Of<T>()).template As<T>();
  }
  QdkInstance Get(const QdkTypeKey& type) const;

  template <class T>
  void OnDispose(DisposalAction<T> action) const {
    OnDispose(QdkTypeKey::Of<T>(), Erase<T>(std::move(action)));
  }
  void OnDispose(const QdkTypeKey& type, ObjectDisposalAction action) const;

  // Process-wide; each receives the full name of the type whose factory starts or has finished. What a
  // handler throws is dropped.
  static sys::Event<std::string>& OnTypeConstructionStarted();
  static sys::Event<std::string>& OnTypeConstructionFinished();

 private:
  struct Shared;

  QdkInstance Construct(const QdkTypeKey& type, const ObjectFactory& factory) const;

  std::shared_ptr<Shared> shared_;
};

}  // namespace Qalvi::Core::Util
