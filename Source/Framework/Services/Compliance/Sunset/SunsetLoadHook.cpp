// The sunset state is set up right after the code is loaded, so that it is waiting for the persistence
// service before any service starts.

#include "Engine/Host/LoadHooks.h"
#include "Source/Framework/Services/Compliance/Sunset/SunsetActivation.h"

namespace TovelGames::Framework::Services::Compliance {

STAVO_LOAD_HOOK(stavo::LoadHookKind::AfterAssembliesLoaded, "SunsetActivation.EnsureInitialized",
                &SunsetActivation::EnsureInitialized);

}  // namespace TovelGames::Framework::Services::Compliance

// Nothing calls into this file, so a program would leave it out of the static library; the library's
// link options name this symbol to keep the hook in every program that links it.
extern "C" void tovel_framework_compliance_load_hooks() {}
