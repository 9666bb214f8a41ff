// The main-thread dispatcher and the global frame-controlled task manager exist before the first scene
// loads; either hook may be the one that makes the platform broadcaster.

#include "Engine/Host/LoadHooks.h"
#include "Source/Framework/Core/Platform/ThreadDispatcher.h"
#include "Source/Framework/Core/Tasks/FrameControlledTaskManager.h"

namespace TovelGames::Framework::Core {

STAVO_LOAD_HOOK(stavo::LoadHookKind::BeforeSceneLoad, "ThreadDispatcher.EnsureGlobalInstanceCreatedOnMainThread",
                &ThreadDispatcher::EnsureGlobalInstanceCreatedOnMainThread);
STAVO_LOAD_HOOK(stavo::LoadHookKind::BeforeSceneLoad,
                "FrameControlledTaskManager.EnsureGlobalInstanceCreatedOnMainThread",
                &FrameControlledTaskManager::EnsureGlobalInstanceCreatedOnMainThread);

}  // namespace TovelGames::Framework::Core

// Nothing calls into this file, so a program would leave it out of the static library; the library's
// link options name this symbol to keep the hooks in every program that links it.
extern "C" void tovel_framework_core_load_hooks() {}
