#pragma once
// A component that plays clips from its object. One-shots never cut each other off: each goes to
// the output as its own voice.

#include <memory>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Component.h"

namespace stavo {

class AudioSource : public Component {
 public:
  float volume = 1;
  float pitch = 1;

  // Plays at volume × volumeScale; nothing for a null clip or while the source is not active and enabled.
  void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1);
};

}  // namespace stavo
