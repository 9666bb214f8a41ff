/*
 * Builds its own scene object, loads the effect table in Awake and plays the clip found for each
 * name.
 */
#include "Source/Framework/Core/Audio/EffectPlayer.h"

#include "Engine/Core/Application.h"
#include "Engine/Host/Engine.h"
#include "Engine/Scene/SceneObject.h"

namespace TovelGames::Framework::Core::Audio {

stavo::Ref<EffectPlayer> EffectPlayer::NewPlayer() {
  return stavo::Engine::Current().CreateObject("EffectPlayer")->AddComponent<EffectPlayer>();
}

void EffectPlayer::Awake() {
  if (stavo::Application::isPlaying()) stavo::Engine::Current().DontDestroyOnLoad(GetSceneObject());
  audioData_ = AudioData::Load();
  audioSource_ = GetSceneObject().AddComponent<stavo::AudioSource>();
}

void EffectPlayer::PlayEffect(std::string_view effect) {
  // A null clip, from an unknown effect or a failed load, plays nothing.
  if (auto clip = audioData_.GetEffectClip(effect)) Play(clip);
}

void EffectPlayer::Play(const std::shared_ptr<const stavo::AudioClip>& clip) {
  // The source is an engine object that may be destroyed separately, hence the check on every
  // play.
  if (stavo::AudioSource* source = audioSource_.Get()) source->PlayOneShot(clip);
}

}  // namespace TovelGames::Framework::Core::Audio
