#pragma once
// Where played sounds go: the recording backend headless, a real device on the desktop.

#include <memory>
#include <string>

#include "Engine/Audio/AudioClip.h"

namespace stavo {

struct OneShot {
  std::shared_ptr<const AudioClip> clip;
  // The name of the scene object whose audio source plays it.
  std::string source;
  // Real seconds since start-up.
  double time = 0;
  float volume = 1;
  float pitch = 1;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts the sound; it mixes with whatever already plays. Main thread.
  virtual void Play(const OneShot& sound) = 0;
};

}  // namespace stavo
