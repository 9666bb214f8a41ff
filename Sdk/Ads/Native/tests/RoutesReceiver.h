#pragma once

#include "Engine/Scene/Component.h"
#include "Sdk/Ads/Native/NativeAdMessageRoutes.h"

namespace Qalvi::QADE::Testing {

// The native message receiver object's component, with the routes of the native ads installed.
class RoutesReceiver : public stavo::Component {
 public:
  RoutesReceiver() { NativeAdMessageRoutes::Register(*this); }
};

}  // namespace Qalvi::QADE::Testing
