#pragma once
// Code that runs on the main thread while the engine starts, before any scene object exists, in four
// kinds (the order of the enumeration); within a kind in registration order. An exception thrown by a
// hook goes to the console and the next hook runs.
//
//   STAVO_LOAD_HOOK(stavo::LoadHookKind::BeforeSceneLoad, "Dispatcher.EnsureCreated", &Dispatcher::EnsureCreated);
//
// The macro only defines a registrar object, so the registration happens during static initialisation.
// A static library drops object files nothing refers to: a hook must live in a file the program uses.

#include <functional>
#include <string>
#include <vector>

namespace stavo {

enum class LoadHookKind {
  AfterAssembliesLoaded = 1,  // right after the code is loaded
  BeforeSplashScreen = 2,     // the preferences are loaded by now
  BeforeSceneLoad = 3,
  AfterSceneLoad = 4,  // the first scene's objects are awake
};

struct LoadHook {
  LoadHookKind kind;
  std::string name;
  std::function<void()> run;
};

// The hooks registered with STAVO_LOAD_HOOK so far, in registration order.
std::vector<LoadHook> RegisteredLoadHooks();

class LoadHookRegistrar {
 public:
  LoadHookRegistrar(LoadHookKind kind, std::string name, std::function<void()> run);
};

// Runs the hooks of one kind, in table order.
void RunLoadHooks(const std::vector<LoadHook>& hooks, LoadHookKind kind);

}  // namespace stavo

#define STAVO_LOAD_HOOK_JOIN2(a, b) a##b
#define STAVO_LOAD_HOOK_JOIN(a, b) STAVO_LOAD_HOOK_JOIN2(a, b)
#define STAVO_LOAD_HOOK(kind, name, fn) \
  static const ::stavo::LoadHookRegistrar STAVO_LOAD_HOOK_JOIN(stavoLoadHook_, __COUNTER__)((kind), (name), (fn))
