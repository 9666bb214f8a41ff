#pragma once
// What a builder collects and what a built container holds.

#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Base/OrderedMap.h"
#include "Sdk/Core/Qdk/Qdk.h"
#include "Sdk/Core/Qdk/QdkModuleType.h"

namespace Qalvi::Core::Util {

using QdkDisposalActions = std::unordered_map<QdkTypeKey, std::vector<Qdk::ObjectDisposalAction>>;

struct Qdk::BuilderState {
  // In the order the modules were added.
  std::vector<QdkModuleType> DependenciesRegistered;
  // In the order each key was first added; replacing a factory keeps its key's place.
  sys::OrderedMap<QdkTypeKey, ObjectFactory> FactoryMethods;
  std::unordered_map<QdkTypeKey, std::vector<ObjectDecorator>> DecoratorLists;
  QdkDisposalActions InstancesDisposalActions;
  // Keys whose instances the container must not dispose.
  std::unordered_set<QdkTypeKey> Leases;

  bool IsRegistered(const QdkTypeKey& module) const;
};

struct Qdk::QdkState {
  std::unordered_map<QdkTypeKey, QdkInstance> Instances;
  // A stack: the latest built service last.
  std::vector<std::pair<QdkTypeKey, QdkInstance>> InstancesCreatedOrder;
  QdkDisposalActions InstancesDisposalActions;
  std::unordered_set<QdkTypeKey> Leases;
};

}  // namespace Qalvi::Core::Util
