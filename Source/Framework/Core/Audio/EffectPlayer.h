#pragma once
// The persistent object that plays the sound effects on its one audio source.

#include <memory>
#include <string_view>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Source/Framework/Core/Audio/AudioData.h"

namespace TovelGames::Framework::Core::Audio {

class EffectPlayer : public stavo::Component {
 public:
  // A new object "EffectPlayer" of the running engine, kept across scene loads, with its player.
  static stavo::Ref<EffectPlayer> NewPlayer();

  // Each play is a one-shot, so effects overlap.
  void PlayEffect(std::string_view effect);
  void Play(const std::shared_ptr<const stavo::AudioClip>& clip);

 protected:
  void Awake() override;

 private:
  AudioData audioData_;
  stavo::Ref<stavo::AudioSource> audioSource_;
};

}  // namespace TovelGames::Framework::Core::Audio
