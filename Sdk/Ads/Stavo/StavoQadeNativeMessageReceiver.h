#pragma once
// The scene component on the object "StavoQadeAdsObject" that hears the native platform helper's
// messages, each a JSON object text whose "hashCode" names the peer it is about (a JSON number or its
// decimal text). It keeps no state: each of the 24 message names hands its text and type code to the
// entry point of its kind (StavoQadeNativeMessageRoutes). The object survives scene loads while the
// application plays. Main thread; messages arrive in frame phase 4.

#include <string_view>

#include "Engine/Scene/Component.h"

namespace Qalvi::QADE {

class StavoQadeNativeMessageReceiver final : public stavo::Component {
 public:
  static constexpr std::string_view HASH_CODE_KEY = "hashCode";

  StavoQadeNativeMessageReceiver();

 protected:
  void Awake() override;
};

}  // namespace Qalvi::QADE
