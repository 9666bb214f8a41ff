/*
 * Stamps a play request with its object's name and the real time and hands it to the current
 * backend; volume 0.5 at scale 0.5 arrives as 0.25.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/AudioOutput.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneObject.h"

namespace stavo {

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
  if (!clip || !IsActiveAndEnabled()) return;
  AudioOutput::Backend()->Play({clip, GetSceneObject().Name(), Time::realtimeSinceStartup(), volume * volumeScale, pitch});
}

}  // namespace stavo
