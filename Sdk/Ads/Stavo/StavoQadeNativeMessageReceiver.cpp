#include "Sdk/Ads/Stavo/StavoQadeNativeMessageReceiver.h"

#include "Engine/Core/Application.h"
#include "Engine/Host/Engine.h"

namespace Qalvi::QADE {

void StavoQadeNativeMessageReceiver::Awake() {
  if (stavo::Application::isPlaying()) stavo::Engine::Current().DontDestroyOnLoad(GetSceneObject());
}

}  // namespace Qalvi::QADE
