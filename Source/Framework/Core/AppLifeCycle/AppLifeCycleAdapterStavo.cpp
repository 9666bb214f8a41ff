#include "Source/Framework/Core/AppLifeCycle/AppLifeCycleAdapterStavo.h"

#include <utility>

#include "Source/Framework/Core/Platform/StavoPlatformBroadcaster.h"

namespace TovelGames::Framework::Core {

AppLifeCycleAdapterStavo::AppLifeCycleAdapterStavo() : broadcaster_(StavoPlatformBroadcaster::Initialize()) {}

// A broadcaster that went with its engine has no handlers left to set.
void AppLifeCycleAdapterStavo::SetOnPauseHandler(Handler handler) {
  AppLifeCycleAdapterAbstract::SetOnPauseHandler(handler);
  if (auto* broadcaster = broadcaster_.Get()) broadcaster->SetPauseHandler(std::move(handler));
}

void AppLifeCycleAdapterStavo::SetOnResumeHandler(Handler handler) {
  AppLifeCycleAdapterAbstract::SetOnResumeHandler(handler);
  if (auto* broadcaster = broadcaster_.Get()) broadcaster->SetResumeHandler(std::move(handler));
}

void AppLifeCycleAdapterStavo::SetOnGainFocusHandler(Handler handler) {
  AppLifeCycleAdapterAbstract::SetOnGainFocusHandler(handler);
  if (auto* broadcaster = broadcaster_.Get()) broadcaster->SetGainFocusHandler(std::move(handler));
}

void AppLifeCycleAdapterStavo::SetOnLooseFocusHandler(Handler handler) {
  AppLifeCycleAdapterAbstract::SetOnLooseFocusHandler(handler);
  if (auto* broadcaster = broadcaster_.Get()) broadcaster->SetLooseFocusHandler(std::move(handler));
}

void AppLifeCycleAdapterStavo::SetOnQuitHandler(Handler handler) {
  AppLifeCycleAdapterAbstract::SetOnQuitHandler(handler);
  if (auto* broadcaster = broadcaster_.Get()) broadcaster->SetQuitHandler(std::move(handler));
}

void AppLifeCycleAdapterStavo::SetOnInternetAvailabilityHandler(AvailabilityHandler handler) {
  AppLifeCycleAdapterAbstract::SetOnInternetAvailabilityHandler(handler);
  if (auto* broadcaster = broadcaster_.Get()) broadcaster->SetOnInternetAvailabilityHandler(std::move(handler));
}

void AppLifeCycleAdapterStavo::Dispose() {
  if (auto* broadcaster = broadcaster_.Get()) broadcaster->StopInternetAvailabilityCheck();
}

}  // namespace TovelGames::Framework::Core
