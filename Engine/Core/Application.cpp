/*
 * Answers the static application queries from the running engine on every call and caches nothing
 * itself. Names, version and platform come from its ApplicationInfo and folders from its
 * DataPaths, while quitting and opening links are passed on as requests.
 */
#include "Engine/Core/Application.h"

#include "Engine/Core/MachineFacts.h"
#include "Engine/Core/MainThread.h"
#include "Engine/Host/Engine.h"

namespace stavo {
namespace {

// A mutable reference, so that SetIsPlaying writes to the engine's own record.
ApplicationInfo& Info() { return Engine::Current().GetApplication(); }
const DataPaths& Paths() { return Engine::Current().Paths(); }

}  // namespace

const std::string& Application::companyName() { return Info().companyName; }
const std::string& Application::productName() { return Info().productName; }
const std::string& Application::version() { return Info().version; }
const std::string& Application::identifier() { return Info().identifier; }
RuntimePlatform Application::platform() { return Info().platform; }
bool Application::isEditor() { return IsEditor(Info().platform); }
SystemLanguage Application::systemLanguage() { return Engine::Current().GetSystemLanguage(); }
bool Application::isPlaying() { return Info().isPlaying; }
void Application::SetIsPlaying(bool playing) { Info().isPlaying = playing; }
NetworkReachability Application::internetReachability() {
  const auto& chosen = Info().internetReachability;
  // Tests whether a value is present, not which one: a chosen NotReachable is returned as it is,
  // and the machine is asked only when none is set.
  return chosen ? *chosen : Machine::Facts()->internetReachability();
}
std::string Application::persistentDataPath() { return Paths().persistentDataPath.string(); }
std::string Application::temporaryCachePath() { return Paths().temporaryCachePath.string(); }
std::string Application::dataPath() { return Paths().dataPath.string(); }
void Application::Quit() { Engine::Current().RequestQuit(); }
void Application::OpenURL(const std::string& url) {
  MainThread::Require("Application.OpenURL");
  Engine::Current().GetUrlOpener().Open(url);
}

}  // namespace stavo
