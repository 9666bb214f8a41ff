/*
 * Keeps one bound provider per type and drives its lifecycle: Bind wakes it, then either starts it
 * at once or queues it for StartServices, and UnBind destroys it. The functions share a single
 * Registry, whose isBooted flag picks between those two paths. The typed templates in the header
 * come down to these functions, with the type's identity as the key.
 */
#include "Game/Shell/Providers/PlovixServiceProvider.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Plovix::Shell {
namespace {

struct Registry {
  bool isBooted = false;
  std::vector<std::type_index> startQueue;
  std::unordered_map<std::type_index, std::shared_ptr<Provider>> services;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

}  // namespace

void PlovixServiceProvider::Bind(std::type_index type, const std::string& typeName, std::shared_ptr<Provider> service) {
  if (!service) throw sys::ArgumentNullException("service");
  Registry& state = registry();
  if (state.services.contains(type)) throw sys::Exception("Service already loaded for: " + typeName);
  // Taken before the move empties service; from then on the map owns the object this reference
  // names.
  Provider& provider = *service;
  state.services.emplace(type, std::move(service));
  provider.Awake();
  if (state.isBooted) {
    provider.Start();
  } else {
    state.startQueue.push_back(type);
  }
}

void PlovixServiceProvider::UnBind(std::type_index type, const std::string& typeName) {
  Registry& state = registry();
  auto found = state.services.find(type);
  if (found == state.services.end()) throw sys::Exception("Service(" + typeName + ") not present");
  // Kept alive through its own Destroy, which may reach the registry.
  std::shared_ptr<Provider> provider = found->second;
  // Destroy runs while the type is still bound, so a lookup from inside it finds the provider.
  provider->Destroy();
  state.services.erase(type);
  std::erase(state.startQueue, type);
}

std::shared_ptr<Provider> PlovixServiceProvider::Find(std::type_index type) {
  const Registry& state = registry();
  auto found = state.services.find(type);
  return found == state.services.end() ? nullptr : found->second;
}

void PlovixServiceProvider::StartServices() {
  Registry& state = registry();
  if (state.isBooted) return;
  // By index and by lookup: a Start may bind or unbind further providers.
  for (std::size_t i = 0; i < state.startQueue.size(); ++i) {
    auto found = state.services.find(state.startQueue[i]);
    if (found != state.services.end()) std::shared_ptr<Provider>(found->second)->Start();
  }
  state.startQueue.clear();
  // Set only after the loop, so a provider bound by a Start is queued and reached by this same
  // loop.
  state.isBooted = true;
}

// Providers bound from here on are queued again; those already started are not, so the next
// StartServices leaves them alone.
void PlovixServiceProvider::Destroy() { registry().isBooted = false; }

bool PlovixServiceProvider::isBooted() { return registry().isBooted; }

}  // namespace Plovix::Shell
