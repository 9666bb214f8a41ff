#pragma once
// The platform-neutral core services: a serial dispatcher on the thread pool (queue cap 1000), in-memory
// preferences, one application lifecycle under its three keys, and the dispatcher's heart-beat.

#include "Sdk/Core/Qdk/QdkDependency.h"

namespace Qalvi::Core::Util {

class QdkDependencyCoreUtil : public Qdk::Dependency<> {
 public:
  static constexpr int DispatcherQueueCap = 1000;

  void Init(Qdk::Builder& builder) override;
};

}  // namespace Qalvi::Core::Util
