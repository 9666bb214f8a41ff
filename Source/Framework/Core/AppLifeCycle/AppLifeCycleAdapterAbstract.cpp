#include "Source/Framework/Core/AppLifeCycle/AppLifeCycleAdapterAbstract.h"

#include <typeinfo>
#include <utility>

namespace TovelGames::Framework::Core {

Logging::Logger& AppLifeCycleAdapterAbstract::logger() const {
  Logging::Logger* known = logger_.load();
  if (known == nullptr) {
    known = &Logging::Logger::Factory::Create(typeid(*this));
    logger_.store(known);
  }
  return *known;
}

void AppLifeCycleAdapterAbstract::SetOnPauseHandler(Handler handler) {
  logger().Debug("Setting onPause handler.");
  onPauseHandler_ = std::move(handler);
}

void AppLifeCycleAdapterAbstract::SetOnResumeHandler(Handler handler) {
  logger().Debug("Setting onResume handler.");
  onResumeHandler_ = std::move(handler);
}

void AppLifeCycleAdapterAbstract::SetOnGainFocusHandler(Handler handler) {
  logger().Debug("Setting onGainFocus handler.");
  onGainFocusHandler_ = std::move(handler);
}

void AppLifeCycleAdapterAbstract::SetOnLooseFocusHandler(Handler handler) {
  logger().Debug("Setting onLooseFocus handler.");
  onLooseFocusHandler_ = std::move(handler);
}

void AppLifeCycleAdapterAbstract::SetOnQuitHandler(Handler handler) {
  logger().Debug("Setting onQuit handler.");
  onQuitHandler_ = std::move(handler);
}

void AppLifeCycleAdapterAbstract::SetOnInternetAvailabilityHandler(AvailabilityHandler handler) {
  logger().Debug("Setting OnInternetAvailability handler.");
  onInternetAvailabilityHandler_ = std::move(handler);
}

}  // namespace TovelGames::Framework::Core
