/*
 * Keeps prefabs in one process-wide map under their own names, with one mutex held through each
 * operation.
 */
#include "Engine/Templates/TemplateResources.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace stavo {

namespace {

struct Registry {
  std::mutex mutex;
  std::map<std::string, Prefab, std::less<>> templates;
};

// Built on first use, so a load-time hook in another source file can register whatever the order
// of static initialization.
Registry& registry() {
  static Registry instance;
  return instance;
}

}  // namespace

void TemplateResources::Register(Prefab prefab) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  // Taken while the prefab is still whole; the next line moves it away.
  std::string name = prefab.Name();
  r.templates.insert_or_assign(std::move(name), std::move(prefab));
}

bool TemplateResources::Remove(std::string_view name) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  const auto found = r.templates.find(name);
  if (found == r.templates.end()) return false;
  r.templates.erase(found);
  return true;
}

std::optional<Prefab> TemplateResources::Load(std::string_view name) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  const auto found = r.templates.find(name);
  if (found == r.templates.end()) return std::nullopt;
  return found->second;
}

}  // namespace stavo
