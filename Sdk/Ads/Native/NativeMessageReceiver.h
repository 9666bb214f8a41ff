#pragma once
// The component of the object "QalviMobileAdsObject", to which the native ad SDK sends its messages
// (frame phase 4). It keeps no state: each message name hands its text, with its type code, to the
// class that owns the message. Made once by the native runner's start; it lives to the end of the
// process, surviving scene loads.

#include "Engine/Scene/Component.h"

namespace Qalvi::QADE {

class NativeMessageReceiver final : public stavo::Component {
 public:
  NativeMessageReceiver();
};

}  // namespace Qalvi::QADE
