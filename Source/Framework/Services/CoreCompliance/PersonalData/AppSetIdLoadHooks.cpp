// The app-set plug-in starts fetching its identifier before the first scene, so that the vendor id is
// usually there when the personal-data access service starts.

#include <exception>
#include <string>

#include "Engine/Core/Console.h"
#include "Engine/Host/LoadHooks.h"
#include "Source/Framework/Services/CoreCompliance/PersonalData/AndroidIdentifierCalls.h"

namespace TovelGames::Framework::Services::CoreCompliance {
namespace {

void InitializeAppSetId() {
  try {
    AndroidIdentifierCalls::AppSetIdPreLoad();
  } catch (const std::exception& e) {
    stavo::Console::LogError(std::string("AppSetID preload has been failed: ") + e.what());
    stavo::Console::LogException(std::current_exception());
  }
}

void PreLoadAppSetID() {
  try {
    AndroidIdentifierCalls::AppSetIdPreLoad();
  } catch (...) {
    stavo::Console::Log("AppSetID preload has failed.");
    stavo::Console::LogException(std::current_exception());
  }
}

}  // namespace

STAVO_LOAD_HOOK(stavo::LoadHookKind::BeforeSplashScreen, "TRVNPersonalDataAccessService.InitializeAppSetId",
                &InitializeAppSetId);
STAVO_LOAD_HOOK(stavo::LoadHookKind::BeforeSceneLoad, "TRVNPersonalDataAccessService.PreLoadAppSetID",
                &PreLoadAppSetID);

}  // namespace TovelGames::Framework::Services::CoreCompliance

// Nothing calls into this file; the library's link options name this symbol to keep the hooks.
extern "C" void tovel_framework_core_compliance_load_hooks() {}
