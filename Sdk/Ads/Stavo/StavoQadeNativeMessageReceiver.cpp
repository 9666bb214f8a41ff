#include "Sdk/Ads/Stavo/StavoQadeNativeMessageReceiver.h"

#include "Engine/Core/Application.h"
#include "Engine/Host/Engine.h"
#include "Sdk/Ads/Stavo/StavoQadeNativeMessageRoutes.h"

namespace Qalvi::QADE {

StavoQadeNativeMessageReceiver::StavoQadeNativeMessageReceiver() { StavoQadeNativeMessageRoutes::Register(*this); }

void StavoQadeNativeMessageReceiver::Awake() {
  if (stavo::Application::isPlaying()) stavo::Engine::Current().DontDestroyOnLoad(GetSceneObject());
}

}  // namespace Qalvi::QADE
