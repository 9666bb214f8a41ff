#include "Engine/Host/LoadHooks.h"

#include <exception>

#include "Engine/Core/Console.h"

namespace stavo {
namespace {

// A function-local table, so registrars in other files may run first during static initialisation.
std::vector<LoadHook>& StaticTable() {
  static std::vector<LoadHook> table;
  return table;
}

}  // namespace

std::vector<LoadHook> RegisteredLoadHooks() { return StaticTable(); }

LoadHookRegistrar::LoadHookRegistrar(LoadHookKind kind, std::string name, std::function<void()> run) {
  StaticTable().push_back({kind, std::move(name), std::move(run)});
}

void RunLoadHooks(const std::vector<LoadHook>& hooks, LoadHookKind kind) {
  for (const auto& hook : hooks) {
    if (hook.kind != kind) continue;
    try {
      hook.run();
    } catch (...) {
      Console::LogException(std::current_exception());
    }
  }
}

}  // namespace stavo
