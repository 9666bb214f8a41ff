#pragma once

#include <functional>

#include "Source/Framework/Services/CoreCompliance/AppTracking/AppTrackingAuthorizationStatus.h"

namespace TovelGames::Framework::Services::CoreCompliance {

using TrackingAuthorizationCallback = std::function<void(AppTrackingAuthorizationStatus status)>;

}  // namespace TovelGames::Framework::Services::CoreCompliance
